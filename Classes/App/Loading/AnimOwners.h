// The classes that have animations to build while a screen loads. loaderTextureInfo.h describes their two hooks.
#pragma once

#include <vector>

#include "App/Loading/loaderTextureInfo.h"

namespace nubbo {

enum class AnimOwner {
    Hero = 0,
    Blocks = 1,
    Items = 2,
    Hud = 3,
    Boss1 = 4,
    Boss2 = 5,
    Boss3 = 6,
    Boss4 = 7,
    Boss5 = 8,
    Shop = 9,
    Title = 10,
    Achievements = 11,
    Notices = 12,
    Tutorial = 13,
};

/// The hero heeds all three and the items the first; the other owners have no options.
struct AnimOptions {
    bool endless = false;
    bool fifthBoss = false;
    bool credits = false;

    bool operator==(const AnimOptions&) const = default;
};

struct AnimOwnerHooks {
    void (*list)(std::vector<loaderTextureInfo>* list, AnimOptions options);
    void (*build)(AnimOptions options);
};

/// An owner that is not known lists nothing and builds nothing.
AnimOwnerHooks getAnimOwnerHooks(AnimOwner owner);

}  // namespace nubbo
