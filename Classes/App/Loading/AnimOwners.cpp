/*
 * Gives the loading code one pair of function pointers for each AnimOwner, so that it can ask for
 * sheets and animations without knowing the class behind them. Three templates adapt the static
 * hooks of the classes, whose parameters differ, to the common signature with AnimOptions. A table
 * binds each owner to a class and a template, and getAnimOwnerHooks looks the pair up.
 */
#include "App/Loading/AnimOwners.h"

#include <map>

#include "Menu/Achievements/AchieveScene.h"
#include "Menu/Notice/NoticeScene.h"
#include "Menu/Title/MainAnimLayer.h"
#include "Play/Boss/Boss1/Boss1Layer.h"
#include "Play/Boss/Boss2/Boss2Layer.h"
#include "Play/Boss/Boss3/Boss3Layer.h"
#include "Play/Boss/Boss4/Boss4Layer.h"
#include "Play/Boss/Boss5/Boss5Layer.h"
#include "Play/Hero/Nubbo.h"
#include "Play/UI/Popups/TutorialLayer.h"
#include "Play/UI/UILayer.h"
#include "Play/World/BlockLayer.h"
#include "Play/World/ItemLayer2.h"
#include "Shop/ShopScene.h"

namespace nubbo {
namespace {

using TextureList = std::vector<loaderTextureInfo>;

// The class is a template argument because a lambda converts to a plain function pointer only when
// it captures nothing.
template <class Owner>
constexpr AnimOwnerHooks kPlain{
    [](TextureList* list, AnimOptions) { Owner::getAnimCacheTextureList(list); },
    [](AnimOptions) { Owner::makeAnimationCacheWithLoadedTexture(); },
};

template <class Owner>
constexpr AnimOwnerHooks kWithEndless{
    [](TextureList* list, AnimOptions options) { Owner::getAnimCacheTextureList(list, options.endless); },
    [](AnimOptions options) { Owner::makeAnimationCacheWithLoadedTexture(options.endless); },
};

// The hero lists the same sheets for the credits as for a stage.
template <class Owner>
constexpr AnimOwnerHooks kWithAllOptions{
    [](TextureList* list, AnimOptions options) {
        // Sheets are prepared only when there is a list to fill; with a null list the hero's own
        // hook still runs.
        if (list) Owner::prepareSkinSheets(options.endless, options.credits);
        Owner::getAnimCacheTextureList(options.endless, options.fifthBoss, list, false);
    },
    [](AnimOptions options) {
        Owner::makeAnimationCacheWithLoadedTexture(options.endless, options.fifthBoss, options.credits);
    },
};

// A new AnimOwner needs a row here, or its animations are skipped without an error.
const std::map<AnimOwner, AnimOwnerHooks> kOwners = {
    {AnimOwner::Title, kPlain<MainAnimLayer>},
    {AnimOwner::Notices, kPlain<NoticeScene>},
    {AnimOwner::Achievements, kPlain<AchieveScene>},
    {AnimOwner::Hero, kWithAllOptions<Nubbo>},
    {AnimOwner::Shop, kPlain<ShopScene>},
    {AnimOwner::Hud, kPlain<UILayer>},
    {AnimOwner::Blocks, kPlain<BlockLayer>},
    {AnimOwner::Items, kWithEndless<ItemLayer2>},
    {AnimOwner::Boss1, kPlain<Boss1Layer>},
    {AnimOwner::Boss2, kPlain<Boss2Layer>},
    {AnimOwner::Boss3, kPlain<Boss3Layer>},
    {AnimOwner::Boss4, kPlain<Boss4Layer>},
    {AnimOwner::Boss5, kPlain<Boss5Layer>},
    {AnimOwner::Tutorial, kPlain<TutorialLayer>},
};

}  // namespace

AnimOwnerHooks getAnimOwnerHooks(AnimOwner owner) {
    constexpr AnimOwnerHooks kNone{[](TextureList*, AnimOptions) {}, [](AnimOptions) {}};
    const auto row = kOwners.find(owner);
    // The pair is returned by value, so it does not depend on the local kNone.
    return row == kOwners.end() ? kNone : row->second;
}

}  // namespace nubbo
