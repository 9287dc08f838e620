/*
 * Passes diagnostic lines to the engine's log while debugging is on and drops them otherwise.
 */
#include "App/Logger.h"

#include "Core/Format.h"
#include "Core/Platform.h"
#include "Core/Report.h"

namespace nubbo {

bool Logger::isDebugging() {
    return platform().settings.contains("debug");
}

void Logger::log(std::string_view text) {
    if (isDebugging()) engine::log(text);
}

// Tested here as well, so that no text is built from the number when logging is off.
void Logger::log(std::string_view label, int value) {
    if (isDebugging()) log(label, std::to_string(value));
}

void Logger::log(std::string_view label, float value) {
    if (isDebugging()) log(label, format("%g", value));
}

void Logger::log(std::string_view label, std::string_view text) {
    if (isDebugging()) engine::log(std::string(label) + " / " + std::string(text));
}

}  // namespace nubbo
