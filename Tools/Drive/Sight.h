// What a player can see of the running scene.
#pragma once

#include <string>
#include <vector>

#include "Core/Geometry.h"

namespace tools {

struct Seen {
    /// A label's text, or the name of a sprite's frame.
    std::string name;
    /// In window pixels.
    engine::Rect box;
};

/// In drawing order. What is hidden, wholly transparent or outside the window is left out; what is covered is not.
struct Sight {
    std::vector<Seen> texts;
    std::vector<Seen> frames;
};

Sight lookAtScreen();

}  // namespace tools
