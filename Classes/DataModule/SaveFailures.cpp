#include "DataModule/SaveFailures.h"

#include "App/Logger.h"

namespace nubbo {
namespace {

std::function<void()>& listener() {
    static std::function<void()> listener;
    return listener;
}

}  // namespace

void setSaveFailureListener(std::function<void()> newListener) {
    listener() = std::move(newListener);
}

void reportSaveFailure() {
    Logger::log("SAVE FAILED");
    if (listener()) listener()();
}

}  // namespace nubbo
