/*
 * Fills message patterns without trusting them to match their arguments. formatMessage cuts out
 * one conversion at a time, and convert hands it to the formatter only if its letter suits the
 * argument's type.
 */
#include "App/Messages.h"

#include <optional>

#include "App/GameManager.h"
#include "Core/Format.h"
#include "Core/Report.h"

namespace nubbo {
namespace {

// Room for flags, a width and a precision, as in "-08.2", but not for a width that would exhaust memory.
constexpr size_t kLongestOptions = 5;

bool isOneOf(char letter, std::string_view letters) {
    return letters.find(letter) != std::string_view::npos;
}

/// `conversion` runs from the percent sign to the letter.
std::optional<std::string> convert(std::string_view conversion, const MessageArgument& argument) {
    const char letter = conversion.back();
    const std::string options(conversion.substr(0, conversion.size() - 1));
    // The extra 1 is for the percent sign: "%-08.2" has 6 characters and just passes.
    if (options.size() > kLongestOptions + 1) return std::nullopt;

    if (const auto* whole = std::get_if<long long>(&argument); whole && isOneOf(letter, "diuxX")) {
        // Whole numbers are held as long long, so "%5d" becomes "%5lld".
        return format((options + "ll" + letter).c_str(), *whole);
    }
    if (const auto* real = std::get_if<double>(&argument); real && isOneOf(letter, "feg")) {
        return format((options + letter).c_str(), *real);
    }
    if (const auto* text = std::get_if<std::string_view>(&argument); text && letter == 's') {
        // A string_view need not end in a null character, so the text is copied into a string that
        // does.
        return format((options + letter).c_str(), std::string(*text).c_str());
    }
    return std::nullopt;
}

}  // namespace

std::string formatMessage(std::string_view pattern, std::initializer_list<MessageArgument> arguments) {
    std::string text;
    const MessageArgument* argument = arguments.begin();
    std::string_view rest = pattern;
    while (true) {
        const size_t start = rest.find('%');
        const size_t letter = start == rest.npos ? start : rest.find_first_not_of("+-.0123456789", start + 1);
        // Ends the loop when no percent sign is left, or when none of the characters after it can
        // be a letter, as in "100%".
        if (letter == rest.npos) return text.append(rest);

        text += rest.substr(0, start);
        const std::string_view conversion = rest.substr(start, letter - start + 1);
        rest.remove_prefix(letter + 1);
        // Uses up no argument.
        if (conversion == "%%") {
            text += '%';
            continue;
        }
        // An argument that does not fit is used up all the same, so later conversions keep their
        // own.
        const auto converted = argument == arguments.end() ? std::nullopt : convert(conversion, *argument++);
        if (!converted) reportMissing("argument for message", pattern);
        text += converted.value_or(std::string(conversion));
    }
}

std::string systemMessage(const std::string& key) {
    return GameManager::get()->getSystemMessage(key);
}

}  // namespace nubbo
