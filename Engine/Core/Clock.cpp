/*
 * Reads the time from the platform's clock, or from the system's when the host has set none.
 */
#include "Core/Clock.h"

#include <chrono>

#include "Core/Platform.h"

namespace engine {

double SystemClock::now() const {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

double currentTime() {
    return platform().clock ? platform().clock->now() : SystemClock().now();
}

std::int64_t currentSeconds() {
    // The cast drops the fraction: 12.9 gives 12.
    return static_cast<std::int64_t>(currentTime());
}

}  // namespace engine
