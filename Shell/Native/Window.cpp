#include "Window.h"

#include <clocale>
#include <stdexcept>
#include <string>

#include "QuietErrors.h"

namespace shell {
namespace {

constexpr const char* kTitle = "Nubbo";
constexpr int kColourBits = 8;

bool connectToDisplay() {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_APP_NAME, kTitle);
    const QuietErrors quiet;
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return false;
    // SDL's last resort is a window that nobody can see, which is only good for those who ask for it.
    const std::string driver = SDL_GetCurrentVideoDriver();
    return SDL_getenv("SDL_VIDEODRIVER") || (driver != "offscreen" && driver != "dummy");
}

/// Where a window of that size goes: centred, or over the whole of the first screen.
SDL_Rect placeWindow(SDL_Point size, bool fullscreen) {
    SDL_Rect screen;
    if (!fullscreen || SDL_GetDisplayBounds(0, &screen) != 0) {
        return {SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y};
    }
    // A window manager makes a full-screen window as large as the screen; without one, SDL believes it has been
    // and draws for the screen's size, so the window must be that large from the start.
    return screen;
}

SDL_Window* createWindow(SDL_Rect place, Uint32 flags) {
    // SDL labels the title with the locale's encoding, under a name for UTF-8 that other X programs do not know.
    const std::string locale = std::setlocale(LC_CTYPE, nullptr);
    std::setlocale(LC_CTYPE, "C");
    SDL_Window* window = SDL_CreateWindow(kTitle, place.x, place.y, place.w, place.h, flags);
    std::setlocale(LC_CTYPE, locale.c_str());
    return window;
}

[[noreturn]] void giveUp(const std::string& reason) {
    SDL_Quit();
    throw std::runtime_error(reason);
}

}  // namespace

Window::Window(SDL_Point size, bool fullscreen) {
    if (!connectToDisplay()) giveUp("there is no display: start the game from a desktop, or under xvfb-run");

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 1);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr colour : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(colour, kColourBits);
    }
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    window_ = createWindow(placeWindow(size, fullscreen), flags);
    if (window_) context_ = SDL_GL_CreateContext(window_);
    if (!context_) giveUp(std::string("cannot open a window with OpenGL ES 1.1: ") + SDL_GetError());

    SDL_GL_SetSwapInterval(1);
    // A Korean input method would otherwise take the keys for typing.
    SDL_StopTextInput();
    surface_.emplace(window_, size);
}

Window::~Window() {
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
    SDL_Quit();
}

SDL_Point Window::size() const {
    SDL_Point size;
    SDL_GetWindowSize(window_, &size.x, &size.y);
    return size;
}

}  // namespace shell
