// The texts that the player reads, by key. Their sources are in Content/Text/Messages.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

#include "App/Prelude.h"

namespace nubbo {

using MessageArgument = std::variant<long long, double, std::string_view>;

/// printf for patterns that come from content: it reads only the arguments that are there, each as what it is. A
/// conversion that has no fitting argument stays in the text and is reported.
std::string formatMessage(std::string_view pattern, std::initializer_list<MessageArgument> arguments);

/// The message of that key in the player's language, as it stands.
std::string systemMessage(const std::string& key);

/// The same with its conversions filled in, as in systemMessage("MessageReward", 200, name).
template <class... Arguments>
std::string systemMessage(const std::string& key, const Arguments&... arguments) {
    const auto wrap = []<class T>(const T& value) -> MessageArgument {
        if constexpr (std::is_integral_v<T>) {
            return static_cast<long long>(value);
        } else {
            return value;
        }
    };
    return formatMessage(systemMessage(key), {wrap(arguments)...});
}

}  // namespace nubbo
