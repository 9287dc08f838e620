// The native methods of the Java class Window.
#include <stdexcept>

#include "Events.h"
#include "MixerAudio.h"
#include "com_tallowbright_nubbo_Window.h"

namespace {

std::optional<shell::Window> window;
std::optional<shell::MixerAudio> audio;

}  // namespace

void Java_com_tallowbright_nubbo_Window_open(JNIEnv* env, jclass, jint width, jint height, jboolean fullscreen) {
    try {
        window.emplace(SDL_Point{width, height}, fullscreen);
    } catch (const std::runtime_error& error) {
        // This only marks the exception as pending; Java sees it once the method returns. The
        // window stays empty then, so no method that uses it may follow.
        env->ThrowNew(env->FindClass("java/io/IOException"), error.what());
    }
}

jlong Java_com_tallowbright_nubbo_Window_openAudio(JNIEnv*, jclass) {
    // Without a sound card Java gets 0, though the object itself stays until close.
    engine::AudioDevice* device = audio.emplace().isOpen() ? &*audio : nullptr;
    return reinterpret_cast<std::intptr_t>(device);
}

void Java_com_tallowbright_nubbo_Window_close(JNIEnv*, jclass) {
    // Audio goes first, because the window's destructor ends with SDL_Quit, which shuts down the
    // whole of SDL.
    audio.reset();
    window.reset();
}

jboolean Java_com_tallowbright_nubbo_Window_pollEvent(JNIEnv* env, jclass, jintArray fields) {
    const std::optional<shell::Event> event = shell::pollEvent(*window);
    if (!event) return JNI_FALSE;
    const jint values[] = {event->kind, event->source, event->position.x, event->position.y};
    // The array needs room for four ints, in the order of Event's fields.
    env->SetIntArrayRegion(fields, 0, std::size(values), values);
    return JNI_TRUE;
}

void Java_com_tallowbright_nubbo_Window_waitForEvent(JNIEnv*, jclass, jint milliseconds) {
    // Given no place to put it, SDL leaves the event in the queue for pollEvent.
    SDL_WaitEventTimeout(nullptr, milliseconds);
}

void Java_com_tallowbright_nubbo_Window_beginFrame(JNIEnv*, jclass) {
    window->surface().beginFrame();
}

void Java_com_tallowbright_nubbo_Window_endFrame(JNIEnv*, jclass) {
    window->surface().endFrame();
}
