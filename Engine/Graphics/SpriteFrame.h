#pragma once

#include <string>

#include "Core/Geometry.h"
#include "Core/Ref.h"
#include "Graphics/Texture.h"

namespace engine {

/// One picture of a sheet, with its transparent margins trimmed away.
struct SpriteFrame : Object {
    Ref<Texture> texture;
    /// Where the trimmed picture lies in the texture, from the top left.
    Rect rect;
    /// The lower left corner of the trimmed picture inside the untrimmed frame; y grows upwards.
    Vec2 offset;
    /// Untrimmed.
    Size size;
    std::string name;
};

}  // namespace engine
