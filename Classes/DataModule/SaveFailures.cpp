/*
 * Logs each reported failure, then hands it to the one listener kept for its kind, if one is set.
 */
#include "DataModule/SaveFailures.h"

#include "App/Logger.h"

namespace nubbo {
namespace {

std::function<void()>& saveListener() {
    static std::function<void()> listener;
    return listener;
}

std::function<void(const std::string&)>& readListener() {
    static std::function<void(const std::string&)> listener;
    return listener;
}

}  // namespace

void setSaveFailureListener(std::function<void()> listener) {
    saveListener() = std::move(listener);
}

void reportSaveFailure() {
    Logger::log("SAVE FAILED");
    // Calling an empty std::function throws, hence the test; passing an empty one to the setter
    // thus turns the alert off.
    if (saveListener()) saveListener()();
}

void setUnreadableDocumentListener(std::function<void(const std::string&)> listener) {
    readListener() = std::move(listener);
}

void reportUnreadableDocument(const std::string& archive) {
    Logger::log("CANNOT READ", archive);
    if (readListener()) readListener()(archive);
}

}  // namespace nubbo
