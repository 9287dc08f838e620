/*
 * Drains SDL's queue until an event turns up that the Java class knows. pollEvent hands what it
 * takes to translate, which picks a converter by the event's type; an empty answer means that the
 * event does not matter, and polling goes on. Pointer positions go through the window's surface on
 * the way, so they arrive in the surface's pixels whatever size the window has.
 */
#include "Events.h"

#include <limits>

#include "com_tallowbright_nubbo_Window.h"

#define JAVA(constant) com_tallowbright_nubbo_Window_##constant

namespace shell {
namespace {

std::optional<Event> fromWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST: return Event{JAVA(EVENT_FOCUS_LOST)};
        case SDL_WINDOWEVENT_FOCUS_GAINED: return Event{JAVA(EVENT_FOCUS_GAINED)};
        case SDL_WINDOWEVENT_EXPOSED:
        // A change of size needs no kind of its own, since the surface keeps its size and
        // beginFrame measures the window anew: a fresh picture is enough.
        case SDL_WINDOWEVENT_SIZE_CHANGED: return Event{JAVA(EVENT_EXPOSED)};
        default: return std::nullopt;
    }
}

std::optional<Event> fromKey(int kind, const SDL_KeyboardEvent& key) {
    // A held key sends further key-down events, and only the first may count as a press.
    if (key.repeat) return std::nullopt;
    if (key.keysym.sym == SDLK_SPACE) return Event{kind, JAVA(KEY_SPACE)};
    if (key.keysym.sym == SDLK_ESCAPE) return Event{kind, JAVA(KEY_ESCAPE)};
    // A layout without Latin letters has no X, so the key in its usual place counts too.
    if (key.keysym.sym == SDLK_x || key.keysym.scancode == SDL_SCANCODE_X) return Event{kind, JAVA(KEY_X)};
    return std::nullopt;
}

Event fromMouse(Window& window, int kind, int x, int y) {
    return {kind, JAVA(MOUSE), window.surface().fromWindow({static_cast<float>(x), static_cast<float>(y)})};
}

std::optional<Event> fromButton(Window& window, int kind, const SDL_MouseButtonEvent& button) {
    if (button.button != SDL_BUTTON_LEFT) return std::nullopt;
    return fromMouse(window, kind, button.x, button.y);
}

std::optional<Event> fromFinger(Window& window, int kind, const SDL_TouchFingerEvent& finger) {
    // A finger on a laptop's touch pad moves the mouse, and is not on the picture.
    if (SDL_GetTouchDeviceType(finger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return std::nullopt;
    const SDL_Point size = window.size();
    // SDL's finger ids have 64 bits and a Java int has 32, so the low 31 are kept, which is never
    // negative: 2^31 + 5 becomes 5. The finger's place is a fraction of the window, so 0.5 in a
    // window 960 wide is 480.
    return Event{kind, static_cast<int>(finger.fingerId & std::numeric_limits<int>::max()),
                 window.surface().fromWindow({finger.x * size.x, finger.y * size.y})};
}

std::optional<Event> translate(Window& window, const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: return Event{JAVA(EVENT_CLOSE)};
        case SDL_WINDOWEVENT: return fromWindowEvent(event.window);
        case SDL_KEYDOWN: return fromKey(JAVA(EVENT_KEY_DOWN), event.key);
        case SDL_KEYUP: return fromKey(JAVA(EVENT_KEY_UP), event.key);
        case SDL_MOUSEBUTTONDOWN: return fromButton(window, JAVA(EVENT_POINTER_DOWN), event.button);
        case SDL_MOUSEBUTTONUP: return fromButton(window, JAVA(EVENT_POINTER_UP), event.button);
        case SDL_MOUSEMOTION: return fromMouse(window, JAVA(EVENT_POINTER_MOVE), event.motion.x, event.motion.y);
        case SDL_FINGERDOWN: return fromFinger(window, JAVA(EVENT_POINTER_DOWN), event.tfinger);
        case SDL_FINGERMOTION: return fromFinger(window, JAVA(EVENT_POINTER_MOVE), event.tfinger);
        case SDL_FINGERUP: return fromFinger(window, JAVA(EVENT_POINTER_UP), event.tfinger);
        default: return std::nullopt;
    }
}

}  // namespace

std::optional<Event> pollEvent(Window& window) {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        // An event that does not matter is dropped here and the next one tried; returning at once
        // would make the queue look empty.
        if (const std::optional<Event> translated = translate(window, event)) return translated;
    }
    return std::nullopt;
}

}  // namespace shell
