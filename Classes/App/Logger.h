#pragma once

#include <string_view>

#include "App/Prelude.h"

namespace nubbo {

/// The game's diagnostic lines. They are off unless the host's setting "debug" is present.
class Logger {
public:
    static bool isDebugging();

    static void log(std::string_view text);
    static void log(std::string_view label, int value);
    static void log(std::string_view label, float value);
    static void log(std::string_view label, std::string_view text);
};

}  // namespace nubbo
