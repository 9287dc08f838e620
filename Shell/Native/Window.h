#pragma once

#include <optional>

#include "Surface.h"

namespace shell {

/// The SDL window with its OpenGL ES 1.1 context.
class Window {
public:
    /// Throws std::runtime_error with a line for the player.
    Window(SDL_Point size, bool fullscreen);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    Surface& surface() { return *surface_; }
    SDL_Point size() const;

private:
    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    std::optional<Surface> surface_;
};

}  // namespace shell
