#pragma once

#include <jni.h>

#include "Java/JavaBridge.h"

namespace engine {

/// The bridge to a real Java VM. A call leaves no exception pending and no local reference behind.
class JniBridge : public JavaBridge {
public:
    static constexpr jint kVersion = JNI_VERSION_1_4;

    explicit JniBridge(JavaVM* vm) : vm_(vm) {}

    std::optional<std::string> callStatic(const JavaMethod& method, std::span<const JavaArgument> arguments) override;

private:
    JavaVM* vm_;
};

/// A new local String, in which bytes that are not UTF-8 have become U+FFFD. Null when Java threw.
jstring toJavaString(JNIEnv* env, std::string_view text);
/// The text as standard UTF-8; empty for null.
std::string fromJavaString(JNIEnv* env, jstring text);

}  // namespace engine
