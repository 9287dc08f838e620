#pragma once

#include <string>
#include <vector>

#include "App/Prelude.h"

namespace engine {
enum class PixelFormat;
}

namespace nubbo {

/// One sprite sheet that an animation owner needs. An owner is a class with two static hooks:
///
///     static void getAnimCacheTextureList(std::vector<loaderTextureInfo>* list);  // names its sheets, loads nothing
///     static void makeAnimationCacheWithLoadedTexture();  // adds their frames and registers its animations
struct loaderTextureInfo {
    /// Takes the sheet's full-size ".plist" path.
    explicit loaderTextureInfo(std::string sheet);

    std::string path;
    /// An entry that is marked is not asked for.
    bool loaded = false;
    PixelFormat pixelFormat;
};

}  // namespace nubbo
