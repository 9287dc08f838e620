/*
 * Puts the achievements board together and carries data between its two layers. The list layer
 * gives the total on entry; the scene shows it and keeps it for the menu layer, which puts it in
 * the post. Request results go the other way, from the scene down to the menu layer. The sheet and
 * the animations have to be loaded before the scene is constructed, since its sprites and the menu
 * layer name their frames.
 */
#include "Menu/Achievements/AchieveScene.h"

#include "App/Analytics.h"
#include "App/Loading/Sheets.h"
#include "App/Logger.h"
#include "App/PlatformHelper.h"
#include "Graphics/AnimationCache.h"
#include "Menu/Achievements/AchieveListLayer.h"
#include "Menu/Achievements/AchieveMenuLayer.h"
#include "Menu/Badges.h"

namespace nubbo {
namespace {

constexpr char kSheet[] = "Achievement/Nubbo_kit_achievement.plist";
constexpr char kBackground[] = "Achievement/Achievement_back.png";

constexpr AnimationRow kAnimations[] = {
    kNewBadge,
    {"ANIM_CLEAR_POST", "Post_%02d.png", 14, 0.05f},
    {"ANIM_ITEM_CANDY_200_EFFECT", "Effect_candyscore_200_%02d.png", 9, 0.035f, 0, 5},
};

// The rows scroll at the lowest of these levels, the covers and masks hide their ends, and the
// title and buttons stay on top of both. The list's back has no level of its own and is added
// before the list.
constexpr int kListZ = 1;
constexpr int kCoverZ = 2;
constexpr int kFrontZ = 3;

}  // namespace

// A null list is accepted and left alone.
void AchieveScene::getAnimCacheTextureList(std::vector<loaderTextureInfo>* list) {
    if (list) list->emplace_back(kSheet);
}

void AchieveScene::makeAnimationCacheWithLoadedTexture() {
    // The sheet comes first, because the post and candy animations are made of its frames.
    addSheet(kSheet);
    AnimationCache::get().add(kAnimations);
}

AchieveScene::AchieveScene() {
    addBackground(kBackground);
    addSprite("Achievement_title.png", {202, 573}, kFrontZ);
    addSprite("Achievement_cup.png", {451, 563}, kFrontZ);
    addSprite("Achievement_characters.png", {666, 552}, kFrontZ);
    addSprite("Achievement_list_back.png", {480, 314});

    listLayer_ = addChild(AchieveListLayer::node(), kListZ);
    // The lower cover ends at 114, the height where the list's drag area begins.
    BoardListLayer::addCovers(this, kBackground, 126, 114, kCoverZ);
    addSprite("Achievement_mask_bottom.png", {480, 57}, kCoverZ);
    addSprite("Achievement_mask_top.png", {480, 577}, kCoverZ);
    addSprite("Achievement_total.png", {748, 56}, kCoverZ);
    totalLabel_ = addBitmapText("", BoardListLayer::kNumberFont, {836, 52}, kCoverZ);
    totalLabel_->setAnchor({1, 0.5f});

    menuLayer_ = addChild(AchieveMenuLayer::node(), kFrontZ);
    // Gives the layer its way back to this scene; its back and post buttons use that pointer.
    menuLayer_->Initialize(this);
}

void AchieveScene::onEnter() {
    Analytics::trackPageview("achv_pageview");
    // The rows are rebuilt on every entry, so the total and the label follow what has been earned
    // since.
    totalPoints_ = listLayer_->makeAchieveList();
    totalLabel_->setText(std::to_string(totalPoints_));
    PlatformHelper::hideADBanner(false);
}

void AchieveScene::setMenuEnabled(bool enabled) {
    Logger::log("Achieve setMenuEnabled");
    menuLayer_->setMenuEnabled(enabled);
}

void AchieveScene::onRequestResult(RequestResultId requestId, bool ok) {
    menuLayer_->onRequestResult(requestId, ok);
}

}  // namespace nubbo
