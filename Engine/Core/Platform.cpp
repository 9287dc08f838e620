/*
 * Holds the one Platform that the whole process shares, and turns language codes into the enum.
 */
#include "Core/Platform.h"

#include <algorithm>
#include <iterator>

namespace engine {

Language languageFromCode(std::string_view code) {
    constexpr std::string_view kCodes[] = {"en", "zh", "fr", "it", "de", "es", "ru", "ko", "ja"};
    const auto* found = std::find(std::begin(kCodes), std::end(kCodes), code);
    // The place in kCodes is the enum's value, so both lists must keep the same order: "fr" is at
    // 2, as is French.
    return found == std::end(kCodes) ? Language::English : static_cast<Language>(found - kCodes);
}

Platform& platform() {
    static Platform instance;
    return instance;
}

}  // namespace engine
