/*
 * Runs the guided visit by laying one mask at a time over the scene, with a hole and a balloon
 * placed per step. Each change of step first removes the old mask and switches the menu off, and
 * the caller then switches on the one control it needs. Ending the tutorial clears the running
 * flag, saves, and restores the menu.
 */
#include "Shop/ShopTutorial.h"

#include <algorithm>

#include "App/GameManager.h"
#include "Architect/Popups/ShopTutorialLayer.h"
#include "Shop/ShopData.h"
#include "Shop/ShopScene.h"

namespace nubbo {
namespace {

struct StepLayout {
    ShopTutorialStep step;
    Rect hole;
    Vec2 balloon;
};

constexpr StepLayout kSteps[] = {
    {ShopTutorialStep::TapRow, {39, 376, 851, 91}, {480, 306}},
    {ShopTutorialStep::ConfirmPurchase, {269, 157, 204, 73}, {372, 98}},
    {ShopTutorialStep::OpenBag, {769, 530, 88, 88}, {813, 446}},
    {ShopTutorialStep::TapSlot, {523, 388, 125, 125}, {586, 317}},
    {ShopTutorialStep::Unequip, {663, 457, 202, 75}, {763, 376}},
    {ShopTutorialStep::TapCell, {105, 246, 125, 125}, {168, 175}},
    {ShopTutorialStep::Equip, {245, 315, 202, 75}, {345, 233}},
};

}  // namespace

bool isShopTutorialRunning() {
    return GameManager::isShopTutorialIng;
}

void showTutorialStep(ShopScene& scene, ShopTutorialStep step) {
    hideTutorialStep(scene);
    // The result is dereferenced without a check, so every step passed in needs a row in kSteps.
    const StepLayout& layout = *std::ranges::find(kSteps, step, &StepLayout::step);
    const auto mask = ShopTutorialLayer::node();
    mask->Initialize(&scene, layout.hole, layout.balloon, static_cast<int>(step), false);
    GameManager::get()->showPopup(&scene, mask, kShopTutorialZ);
}

void hideTutorialStep(ShopScene& scene) {
    scene.removeChildByTag(kShopTutorialTag);
    scene.setMenuEnabled(false);
}

void endTutorial(ShopScene& scene) {
    GameManager::isShopTutorialIng = false;
    shop::progress().setShopTutorialDone();
    shop::saveGoodsAndPrice();
    scene.removeChildByTag(kShopTutorialTag);
    scene.setMenuEnabled(true);
}

}  // namespace nubbo
