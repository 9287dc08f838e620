// How the shell loads, starts and drives the game: the native methods of its class Renderer.
#include <clocale>
#include <optional>

#include "App/AppDelegate.h"
#include "Core/Platform.h"
#include "Graphics/GlesDevice.h"
#include "Java/JniBridge.h"
#include "Scene/Director.h"

using namespace nubbo;

namespace {

/// By the shell's numbers for them.
constexpr TouchPhase kTouchPhases[] = {TouchPhase::Began, TouchPhase::Moved, TouchPhase::Ended, TouchPhase::Cancelled};

// `platform()` keeps plain pointers to the first two, so each must be filled before its pointer is
// set, and its pointer cleared before it is emptied.
std::optional<JniBridge> javaBridge;
std::optional<GlesDevice> graphicsDevice;
std::optional<AppDelegate> application;

}  // namespace

extern "C" {

JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void*) {
    // The VM has taken the player's locale, in which the C library might read and write 1.5 as "1,5".
    std::setlocale(LC_NUMERIC, "C");
    platform().java = &javaBridge.emplace(vm);
    return JniBridge::kVersion;
}

JNIEXPORT void Java_com_tallowbright_nubbo_Renderer_nativeConfigure(JNIEnv* env, jclass, jstring packagePath,
                                                                    jstring writablePath, jstring language) {
    platform().packagePath = fromJavaString(env, packagePath);
    platform().writablePath = fromJavaString(env, writablePath);
    platform().language = languageFromCode(fromJavaString(env, language));
}

JNIEXPORT void Java_com_tallowbright_nubbo_Renderer_nativeSetSetting(JNIEnv* env, jclass, jstring name, jstring value) {
    platform().settings[fromJavaString(env, name)] = fromJavaString(env, value);
}

// The address travels as a 64-bit jlong and is narrowed to pointer size here. The device is not
// owned: `nativeQuit` only forgets it.
JNIEXPORT void Java_com_tallowbright_nubbo_Renderer_nativeSetAudioDevice(JNIEnv*, jclass, jlong address) {
    platform().audio = reinterpret_cast<AudioDevice*>(static_cast<std::intptr_t>(address));
}

JNIEXPORT void Java_com_tallowbright_nubbo_Renderer_nativeInit(JNIEnv*, jclass, jint width, jint height) {
    // With a game already running, only its graphics are restored; the new width and height are
    // not used. After `nativeQuit` there is no application, so the next call starts afresh.
    if (application) return Director::get().restoreGraphics();
    // The device is in place before the director starts, and the director before the application
    // launches.
    platform().graphics = &graphicsDevice.emplace();
    Director::get().start({static_cast<float>(width), static_cast<float>(height)});
    application.emplace().launch();
}

JNIEXPORT jboolean Java_com_tallowbright_nubbo_Renderer_nativeStep(JNIEnv*, jclass) {
    Director::get().step();
    // Asked after the step, so a stop during it is reported at once.
    return Director::get().isRunning();
}

JNIEXPORT void Java_com_tallowbright_nubbo_Renderer_nativeRender(JNIEnv*, jclass) {
    Director::get().draw();
}

JNIEXPORT void Java_com_tallowbright_nubbo_Renderer_nativeTouch(JNIEnv*, jclass, jint phase, jint id, jfloat x,
                                                                jfloat y, jboolean fromKey) {
    // The phase is an index into the table: 0 to 3 pass, while -1 or 4 drops the touch.
    if (phase < 0 || phase >= std::ssize(kTouchPhases)) return;
    // Flips the vertical axis: in a window 800 high, a y of 100 becomes 700.
    const Vec2 location{x, Director::get().getWindowSize().height - y};
    Director::get().getInput().queueTouch(kTouchPhases[phase], {id, location, fromKey != JNI_FALSE});
}

JNIEXPORT void Java_com_tallowbright_nubbo_Renderer_nativeBackKey(JNIEnv*, jclass) {
    Director::get().getInput().queueBackKey();
}

JNIEXPORT void Java_com_tallowbright_nubbo_Renderer_nativeOnPause(JNIEnv*, jclass) {
    // A pause can come before the first init or after the quit, when there is no application to
    // tell.
    if (application) application->onEnterBackground();
}

JNIEXPORT void Java_com_tallowbright_nubbo_Renderer_nativeOnResume(JNIEnv*, jclass) {
    if (application) application->onEnterForeground();
}

JNIEXPORT jstring Java_com_tallowbright_nubbo_Renderer_nativeQuit(JNIEnv* env, jclass) {
    // The application quits and is destroyed first, while the graphics and audio pointers still
    // stand.
    if (application) application->quit();
    application.reset();
    // Nothing may draw through a device that is gone.
    platform().graphics = nullptr;
    graphicsDevice.reset();
    platform().audio = nullptr;
    // Read last, so that an error recorded while quitting is handed over too.
    return toJavaString(env, platform().fatalError);
}

}  // extern "C"
