// Calls to the static methods of the Java shell.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

/// As in {"com/example/Agent", "vibrate", "(F)V"}. The method returns nothing or a String.
struct JavaMethod {
    const char* className;
    const char* name;
    const char* signature;
};

using JavaBytes = std::span<const std::uint8_t>;
/// A String (UTF-8, but any bytes are safe), an int, a float, a boolean or a byte[]. Nothing is kept after the call.
using JavaArgument = std::variant<std::string_view, int, float, bool, JavaBytes>;

class JavaBridge {
public:
    virtual ~JavaBridge() = default;

    /// The text that the method returned, which is empty for void and null; nothing when the method is missing,
    /// does not take these arguments, or threw.
    virtual std::optional<std::string> callStatic(const JavaMethod& method,
                                                  std::span<const JavaArgument> arguments) = 0;
};

/// Calls through the platform's bridge. False when the shell lacks the method, or it threw.
bool callJava(const JavaMethod& method, std::initializer_list<JavaArgument> arguments = {});
/// The same for a method that returns a String; empty when there is none.
std::string callJavaForText(const JavaMethod& method, std::initializer_list<JavaArgument> arguments = {});

/// Whether a signature takes exactly these arguments, and returns nothing or a String.
bool fitsSignature(std::string_view signature, std::span<const JavaArgument> arguments);

}  // namespace engine
