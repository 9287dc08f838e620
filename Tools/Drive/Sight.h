// What a player can see of the running scene.
#pragma once

#include <string>
#include <vector>

#include "Core/Geometry.h"
#include "Scene/Node.h"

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

/// The first shown node of that class under `root`, depth first, passing over hidden branches.
template <class T>
T* findShown(engine::Node& root) {
    for (const engine::Ref<engine::Node>& child : root.getChildren()) {
        if (!child->isVisible()) continue;
        if (auto* found = dynamic_cast<T*>(child.get())) return found;
        if (T* found = findShown<T>(*child)) return found;
    }
    return nullptr;
}

}  // namespace tools
