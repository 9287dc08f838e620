// What the loading screen prepares for the shop.
#include "App/GameManager.h"
#include "App/Loading/Sheets.h"
#include "DataModule/Files/ZoFileIO.h"
#include "Graphics/AnimationCache.h"
#include "Graphics/SpriteFrameCache.h"
#include "Shop/ShopScene.h"

namespace nubbo {
namespace {

// Both functions below walk this list, one to name the textures to load and the other to register
// their frames, so a sheet added here reaches both.
constexpr const char* kSheets[] = {"UI/Nubbo_kit_shop.plist", "Hatch/hatch_alien.plist", "Hatch/hatch_crowking.plist",
                                   "Hatch/hatch_godzilla.plist"};
/// The icons of the goods, which come with the shop pack.
constexpr char kIconSheet[] = "Nubbo_kit_shop_skin.plist";

// Each hatch is split over one numbered series: the PRE row runs 30 frames in 1.8 seconds, and the
// LAST row takes 5 more from frame 30 in 0.3 seconds.
constexpr AnimationRow kAnimations[] = {
    // name, frames, count, seconds a frame, first frame
    {"ANIM_NEW", "Notice_badge_%02d.png", 19, 0.05f},
    {"ANIM_HATCH_ALIEN_PRE", "hatch_alien_%02d.png", 30, 0.06f},
    {"ANIM_HATCH_ALIEN_LAST", "hatch_alien_%02d.png", 5, 0.06f, 30},
    {"ANIM_HATCH_CROW_PRE", "hatch_crowking_%02d.png", 30, 0.06f},
    {"ANIM_HATCH_CROW_LAST", "hatch_crowking_%02d.png", 5, 0.06f, 30},
    {"ANIM_HATCH_GODZILLA_PRE", "hatch_godzilla_%02d.png", 30, 0.06f},
    {"ANIM_HATCH_GODZILLA_LAST", "hatch_godzilla_%02d.png", 5, 0.06f, 30},
};

Ref<Animation> makeSlotUnlockAnimation() {
    const auto animation = make<Animation>();
    animation->delay = 0.05f;
    // The animation has one delay for all frames, so a picture is held by repeating it: the closed
    // lock for 10 × 0.05 = 0.5 seconds, the open one for 0.25.
    for (const auto& [name, repeats] : {std::pair{"Lock.png", 10u}, {"Lock_open.png", 5u}}) {
        SpriteFrame* frame = SpriteFrameCache::get().find(name);
        // A picture missing from the cache is left out, which shortens the animation.
        if (frame) animation->frames.insert(animation->frames.end(), repeats, frame);
    }
    return animation;
}

}  // namespace

void ShopScene::getAnimCacheTextureList(std::vector<loaderTextureInfo>* list) {
    if (!list) return;
    for (const char* sheet : kSheets) list->emplace_back(sheet);
}

void ShopScene::makeAnimationCacheWithLoadedTexture() {
    // The sheets go in before the animations, because makeSlotUnlockAnimation looks its frames up
    // by name in the cache.
    for (const char* sheet : kSheets) addSheet(sheet);
    ZoFileIO::addSpriteFramesWithZOZ(kShopPack, GameManager::getResourceFileName(kIconSheet));
    AnimationCache::get().add(kAnimations);
    AnimationCache::get().add("ANIM_SLOT_UNLOCK", makeSlotUnlockAnimation());
}

std::string ShopScene::getSmallShopIconFileName(std::string name) {
    const std::size_t dot = name.find('.');
    // "hat.png" becomes "hat_small.png". A name that is already small, or has no dot, comes back
    // unchanged, so calling this twice does no harm.
    if (dot != std::string::npos && name.find("_small.") == std::string::npos) name.insert(dot, "_small");
    return name;
}

}  // namespace nubbo
