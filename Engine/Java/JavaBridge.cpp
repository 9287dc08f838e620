/*
 * Passes calls to the platform's Java bridge, if it has one, and reduces the optional result to a
 * success flag or a text, with a check of signatures against arguments that a bridge can make
 * before it calls.
 */
#include "Java/JavaBridge.h"

#include "Core/Platform.h"

namespace engine {
namespace {

constexpr const char* kStringType = "Ljava/lang/String;";
/// In the order of JavaArgument's alternatives.
constexpr const char* kArgumentTypes[] = {kStringType, "I", "F", "Z", "[B"};
// Notices a type added to only one of the two lists, but not a difference in their order.
static_assert(std::size(kArgumentTypes) == std::variant_size_v<JavaArgument>);

std::optional<std::string> callThroughPlatform(const JavaMethod& method, std::span<const JavaArgument> arguments) {
    return platform().java ? platform().java->callStatic(method, arguments) : std::nullopt;
}

}  // namespace

bool callJava(const JavaMethod& method, std::initializer_list<JavaArgument> arguments) {
    // A void method that ran gives an empty text, which still counts as success.
    return callThroughPlatform(method, arguments).has_value();
}

std::string callJavaForText(const JavaMethod& method, std::initializer_list<JavaArgument> arguments) {
    return callThroughPlatform(method, arguments).value_or("");
}

bool fitsSignature(std::string_view signature, std::span<const JavaArgument> arguments) {
    std::string parameters = "(";
    // A text and an int build "(Ljava/lang/String;I)", after which only V or the String type may
    // follow.
    for (const JavaArgument& argument : arguments) parameters += kArgumentTypes[argument.index()];
    parameters += ")";
    return signature == parameters + "V" || signature == parameters + kStringType;
}

}  // namespace engine
