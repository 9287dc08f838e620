#pragma once

#include <vector>

#include "Core/Ref.h"
#include "Graphics/SpriteFrame.h"

namespace engine {

/// Frames to be shown one after another.
struct Animation : Object {
    std::vector<Ref<SpriteFrame>> frames;
    /// Seconds a frame.
    float delay = 0;

    float getDuration() const { return delay * static_cast<float>(frames.size()); }
};

/// One line of a table of animations.
struct AnimationRow {
    const char* name;
    /// The frames' names as a printf pattern of one int, such as "ruby_%02d.png".
    const char* frames;
    int count;
    float delay;
    /// The number of the first frame.
    int first = 0;
    /// Extra repeats of the last frame.
    int holdLast = 0;
};

/// Takes the frames from the frame cache. Those that are missing are reported and left out; the result is never null.
Ref<Animation> makeAnimation(const char* pattern, int count, float delay, int first = 0, int holdLast = 0);

}  // namespace engine
