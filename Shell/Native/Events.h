#pragma once

#include <optional>

#include "Window.h"

namespace shell {

/// One event in the terms of the Java class Window, with its fields in that order.
struct Event {
    int kind = 0;
    int source = 0;
    SDL_Point position{};
};

/// The next event that matters to the game, if one is waiting.
std::optional<Event> pollEvent(Window& window);

}  // namespace shell
