#pragma once

#include <string>

#include "App/Prelude.h"

namespace nubbo {

/// Hands usage events to the Java shell. Nothing comes back, and a shell without analytics is not an error.
class Analytics {
public:
    static void initGlobal();
    static void trackPageview(const std::string& page);
    static void trackEvent(const std::string& group, const std::string& action = "", const std::string& detail = "",
                           int value = 0);
};

}  // namespace nubbo
