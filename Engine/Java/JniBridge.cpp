// JNI's own text functions speak a dialect of UTF-8 and may end the process on anything else, emoji included.
// Text therefore crosses as bytes, and Java's String does the converting.
#include "Java/JniBridge.h"

#include <vector>

#include "Core/Report.h"

namespace engine {
namespace {

constexpr jint kLocalReferences = 16;

/// Deletes the local references made during its life.
class LocalFrame {
public:
    // When the push fails there is no frame to pop, and popping anyway would release one that
    // belongs to the caller.
    explicit LocalFrame(JNIEnv* env) : env_(env), open_(env->PushLocalFrame(kLocalReferences) == JNI_OK) {}
    LocalFrame(const LocalFrame&) = delete;
    LocalFrame& operator=(const LocalFrame&) = delete;
    ~LocalFrame() { closeKeeping(nullptr); }

    // Ends the frame early and returns a reference to kept that is valid in the frame outside; the
    // one passed in dies with this frame. Clearing open_ stops the destructor from popping a
    // second time.
    jobject closeKeeping(jobject kept) {
        if (!open_) return kept;
        open_ = false;
        return env_->PopLocalFrame(kept);
    }

private:
    JNIEnv* env_;
    bool open_;
};

/// Gives the calling thread an environment; a thread that Java did not know is let go again afterwards.
class AttachedThread {
public:
    explicit AttachedThread(JavaVM* vm) {
        // A thread that already has an environment leaves attachedTo_ null, so the destructor does
        // not detach a thread that somebody else attached.
        if (vm->GetEnv(&env_, JniBridge::kVersion) != JNI_EDETACHED) return;
        if (vm->AttachCurrentThread(&env_, nullptr) == JNI_OK) attachedTo_ = vm;
    }
    AttachedThread(const AttachedThread&) = delete;
    AttachedThread& operator=(const AttachedThread&) = delete;
    ~AttachedThread() {
        if (attachedTo_) attachedTo_->DetachCurrentThread();
    }

    JNIEnv* env() const { return static_cast<JNIEnv*>(env_); }

private:
    void* env_ = nullptr;
    JavaVM* attachedTo_ = nullptr;
};

// Null, with an exception pending, when the array cannot be made. Empty input gives an empty
// array, not null.
jbyteArray toJavaBytes(JNIEnv* env, const void* bytes, std::size_t size) {
    const auto length = static_cast<jsize>(size);
    jbyteArray array = env->NewByteArray(length);
    if (array && length > 0) env->SetByteArrayRegion(array, 0, length, static_cast<const jbyte*>(bytes));
    return array;
}

// Picks the jvalue member that matches the argument's type. Texts and byte arrays become local
// references, which last until the frame opened in callStatic is closed.
struct ToJavaValue {
    JNIEnv* env;

    jvalue operator()(std::string_view text) const { return {.l = toJavaString(env, text)}; }
    jvalue operator()(int number) const { return {.i = number}; }
    jvalue operator()(float number) const { return {.f = number}; }
    jvalue operator()(bool flag) const { return {.z = static_cast<jboolean>(flag)}; }
    jvalue operator()(JavaBytes bytes) const { return {.l = toJavaBytes(env, bytes.data(), bytes.size())}; }
};

/// May leave an exception pending, and then its result means nothing.
std::string invoke(JNIEnv* env, jclass owner, jmethodID id, bool returnsText, std::span<const JavaArgument> arguments) {
    std::vector<jvalue> values;
    for (const JavaArgument& argument : arguments) {
        values.push_back(std::visit(ToJavaValue{env}, argument));
        // A conversion that failed has left an exception pending, and neither the next conversion
        // nor the call itself may be made on top of it.
        if (env->ExceptionCheck()) return {};
    }
    if (!returnsText) {
        env->CallStaticVoidMethodA(owner, id, values.data());
        return {};
    }
    jobject result = env->CallStaticObjectMethodA(owner, id, values.data());
    // A null String comes out as an empty text, the same as a String that is empty.
    return env->ExceptionCheck() ? std::string() : fromJavaString(env, static_cast<jstring>(result));
}

}  // namespace

std::optional<std::string> JniBridge::callStatic(const JavaMethod& method, std::span<const JavaArgument> arguments) {
    // Declared before the frame because destruction runs backwards: the local references must be
    // popped while the thread is still attached.
    const AttachedThread thread(vm_);
    JNIEnv* env = thread.env();
    // The values travel as an untyped jvalue array, so JNI would not notice a mismatch with the
    // signature. It has to be caught before the call.
    if (!env || !fitsSignature(method.signature, arguments)) return std::nullopt;

    const LocalFrame frame(env);
    jclass owner = env->FindClass(method.className);
    jmethodID id = owner ? env->GetStaticMethodID(owner, method.name, method.signature) : nullptr;
    if (!id) {
        // A failed lookup leaves an exception pending. It is cleared without a log entry, unlike
        // one thrown by the method itself.
        env->ExceptionClear();
        return std::nullopt;
    }

    // fitsSignature has left just two endings, so the last character decides: "(F)V" returns
    // nothing, and "(F)Ljava/lang/String;" ends in a semicolon and returns text.
    std::string result = invoke(env, owner, id, !std::string_view(method.signature).ends_with('V'), arguments);
    if (!env->ExceptionCheck()) return result;
    log(std::string("The shell failed in ") + method.name + ":");
    // Described while it is still pending, then cleared, since a pending exception would forbid
    // most further JNI calls and surface in the Java code that called us.
    env->ExceptionDescribe();
    env->ExceptionClear();
    return std::nullopt;
}

// Builds the String with Java's own constructor from bytes and a charset name, which replaces
// malformed bytes instead of failing. Null, with an exception pending, when something could not be
// made.
jstring toJavaString(JNIEnv* env, std::string_view text) {
    LocalFrame frame(env);
    jbyteArray bytes = toJavaBytes(env, text.data(), text.size());
    jstring charset = bytes ? env->NewStringUTF("UTF-8") : nullptr;
    if (!charset) return nullptr;
    // The charset name is itself a String, so its class serves and no lookup by name is needed.
    jclass stringClass = env->GetObjectClass(charset);
    jmethodID decode = env->GetMethodID(stringClass, "<init>", "([BLjava/lang/String;)V");
    // The new String must outlive this frame, while the byte array and the charset name are
    // released with it.
    return static_cast<jstring>(frame.closeKeeping(env->NewObject(stringClass, decode, bytes, charset)));
}

// The reverse, through getBytes, so an emoji arrives as the four bytes of standard UTF-8. Null
// gives an empty text. So does a failure, whose exception stays pending for the caller to check.
std::string fromJavaString(JNIEnv* env, jstring text) {
    const LocalFrame frame(env);
    jstring charset = text ? env->NewStringUTF("UTF-8") : nullptr;
    if (!charset) return {};
    jmethodID encode = env->GetMethodID(env->GetObjectClass(text), "getBytes", "(Ljava/lang/String;)[B");
    auto* bytes = static_cast<jbyteArray>(env->CallObjectMethod(text, encode, charset));
    if (env->ExceptionCheck()) return {};

    // Counts bytes, not characters: a String holding just é gives 2.
    const jsize length = env->GetArrayLength(bytes);
    std::string result(static_cast<std::size_t>(length), '\0');
    env->GetByteArrayRegion(bytes, 0, length, reinterpret_cast<jbyte*>(result.data()));
    return result;
}

}  // namespace engine
