/*
 * Plays the opening of an egg whose outcome was drawn beforehand, so nothing here changes what the
 * player gets. Initialize builds both the egg's view and the hidden result, and the animation
 * starts once the popup's transition has finished. When the shaking ends, a light grows until it
 * covers the screen, the two views are swapped behind it, and it fades again. The bar runs on its
 * own timer and does not steer the rest.
 */
#include "Shop/Store/ShopHatchLayer.h"

#include <algorithm>

#include "App/SoundManager.h"
#include "Architect/PixelActions.h"
#include "Architect/Widgets/ProgressBar.h"
#include "Shop/ShopData.h"
#include "Shop/ShopScene.h"
#include "Shop/ShopWidgets.h"

namespace nubbo {
namespace {

constexpr Vec2 kShakeStrength{3, 3};
constexpr int kShakeCount = 50;

constexpr float kBarTickSeconds = 0.02f;
// The bar fills in 67 ticks, about 1.3 seconds, however long the egg's animations take.
constexpr float kBarStep = 0.015f;

constexpr float kLightTickSeconds = 0.01f;
constexpr int kLightRise = 10;
constexpr int kLightFall = 20;
constexpr int kFullLight = 255;

void brighten(Sprite& light, int step) {
    // The clamp lets the light reach exactly 255 and 0, which the schedulers test for. From 250 a
    // step of 10 would otherwise give 260, which wraps to 4 in eight bits.
    light.setOpacity(static_cast<std::uint8_t>(std::clamp(light.getOpacity() + step, 0, kFullLight)));
}

}  // namespace

void ShopHatchLayer::Initialize(ShopScene* owner, const ZoItemShop& entry, HatchOutcome outcome) {
    ConfirmLayer::Initialize(true, false);
    owner_ = owner;
    outcome_ = outcome;
    // The egg's look follows the skin the entry offers, not the outcome, so it does not give the
    // result away.
    prepareHatch(shop::getFirstItemID(entry));

    addPanel({480, 314});
    addResult();

    suspense_ = addChild(make<Node>());
    egg_ = on(suspense_).addSprite("", {480, 350});
    on(suspense_).addSprite("Progress_bar_back.png", {480, 237});
    bar_ = suspense_->addChild(make<ProgressBar>("Progress_bar.png"));
    bar_->setScaledPositionInPixels({268, 237});

    light_ = addPicture("Hatch/hatch_light.png", kDesignCentre, 1);
    light_->setOpacity(0);
}

void ShopHatchLayer::prepareHatch(int skinID) {
    std::string egg = "ANIM_HATCH_ALIEN";
    if (skinID == HATCH_SKIN_SPROUT) egg = "ANIM_HATCH_GODZILLA";
    if (skinID == HATCH_SKIN_CROW) egg = "ANIM_HATCH_CROW";
    shaking_ = animate(egg + "_PRE");
    bursting_ = animate(egg + "_LAST");
}

void ShopHatchLayer::addResult() {
    result_ = addChild(make<Node>());
    result_->setVisible(false);

    on(result_).addButton({"Ok.png", "Ok_push.png"}, {480, 250}, [this] { okSelector(); });
    on(result_).addText(systemMessage(outcome_.isSkin() ? "MessageHatch_Ok" : "MessageHatch_Fail"), {546, 368},
                        {.size = 26, .box = {272, 96}, .align = TextAlign::Left});
    // An outcome without a definition leaves the text and the button without an icon.
    if (const ZoItemReference* reward = shop::findDefinition(outcome_.itemID)) {
        addCountLabel(on(result_).addSprite(reward->getInvenIconFile(), {334, 368}), outcome_.getCount());
    }
}

void ShopHatchLayer::startHatch() {
    // The shake spans both animations, so the egg still trembles while it bursts.
    const float seconds = shaking_->getDuration() + bursting_->getDuration();
    egg_->run(sequence(shaking_, call([this] { startHatchLight(); }), bursting_));
    egg_->run(CCShake::actionWithDuration(seconds, kShakeStrength, kShakeCount));
    schedule(&ShopHatchLayer::progressScheduler, kBarTickSeconds);
    playSound(soundKey::hatch_progress_1);
    playSound(soundKey::hatch_progress_2);
}

void ShopHatchLayer::progressScheduler() {
    bar_->setFraction(std::min(bar_->getFraction() + kBarStep, 1.0f));
    if (bar_->getFraction() >= 1) unschedule(&ShopHatchLayer::progressScheduler);
}

void ShopHatchLayer::startHatchLight() {
    schedule(&ShopHatchLayer::hatchLightScheduler, kLightTickSeconds);
}

void ShopHatchLayer::hatchLightScheduler() {
    // The light takes 26 ticks to rise from 0 to 255. The next tick swaps the views, and the fall
    // then takes 13 ticks.
    if (light_->getOpacity() < kFullLight) return brighten(*light_, kLightRise);

    unschedule(&ShopHatchLayer::hatchLightScheduler);
    setResult();
    schedule(&ShopHatchLayer::hatchLightRemoveScheduler, kLightTickSeconds);
}

void ShopHatchLayer::hatchLightRemoveScheduler() {
    brighten(*light_, -kLightFall);
    if (light_->getOpacity() == 0) unschedule(&ShopHatchLayer::hatchLightRemoveScheduler);
}

void ShopHatchLayer::setResult() {
    suspense_->setVisible(false);
    result_->setVisible(true);
    playSound(outcome_.isSkin() ? soundKey::hatch_success : soundKey::hatch_fail);
}

void ShopHatchLayer::okSelector() {
    owner_->makeNewAtInven();
    owner_->updateShopList();
    ConfirmLayer::okSelector();
    // The download comes after the popup's own okSelector, since it opens a progress popup and
    // switches the menu off.
    if (outcome_.isSkin()) owner_->requestSkinData(outcome_.itemID, SkinDownload::AfterPurchase);
}

// Only now does the reward count toward the achievements, whose banner would have given it away.
void ShopHatchLayer::onExit() {
    if (outcome_.isSkin()) {
        shop::inventory().checkSkinItemBuy(outcome_.itemID);
    } else {
        shop::inventory().checkUtilItemBuyCount(outcome_.itemID, outcome_.getCount());
    }
}

}  // namespace nubbo
