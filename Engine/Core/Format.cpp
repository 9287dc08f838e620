/*
 * Builds a string from a printf pattern in two passes, one to measure and one to write.
 */
#include "Core/Format.h"

#include <cstdio>

namespace engine {

std::string format(const char* pattern, ...) {
    va_list arguments;
    va_start(arguments, pattern);
    std::string text = formatList(pattern, arguments);
    va_end(arguments);
    return text;
}

std::string formatList(const char* pattern, va_list arguments) {
    va_list measuring;
    // Measuring uses up the list it reads, so it gets a copy and the writing pass keeps the
    // original.
    va_copy(measuring, arguments);
    const int length = std::vsnprintf(nullptr, 0, pattern, measuring);
    va_end(measuring);
    // A negative length is a formatting error, and gives the same empty string as an empty result.
    if (length <= 0) return {};

    std::string text(length, '\0');
    std::vsnprintf(text.data(), text.size() + 1, pattern, arguments);
    return text;
}

}  // namespace engine
