/*
 * Counts the marks still under way in one number that all threads share under workMutex, and wakes
 * the waiting threads when it falls to zero.
 */
#include "Core/BackgroundWork.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <utility>

namespace engine {
namespace {

std::mutex workMutex;
std::condition_variable workFinished;
int workCount = 0;

}  // namespace

BackgroundWork::BackgroundWork() {
    const std::lock_guard lock(workMutex);
    ++workCount;
}

// The count stays as it is: the moved-from mark turns false, so its destructor takes nothing off.
BackgroundWork::BackgroundWork(BackgroundWork&& other) noexcept : underWay_(std::exchange(other.underWay_, false)) {}

void BackgroundWork::finish() {
    // Makes a second call harmless, such as the destructor's after an early finish.
    if (!std::exchange(underWay_, false)) return;
    const std::lock_guard lock(workMutex);
    if (--workCount == 0) workFinished.notify_all();
}

bool BackgroundWork::waitForAll(double timeoutSeconds) {
    std::unique_lock lock(workMutex);
    return workFinished.wait_for(lock, std::chrono::duration<double>(timeoutSeconds), [] { return workCount == 0; });
}

}  // namespace engine
