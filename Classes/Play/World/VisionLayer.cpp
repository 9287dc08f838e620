/*
 * Switches a colour tint over the world, with an animation for each direction. Turning on plays
 * first and tints in the callback; turning off clears the tint and then plays. Initialize() must
 * come first, since both use the effect sprite and the scene.
 */
#include "Play/World/VisionLayer.h"

#include "Actions/Actions.h"
#include "App/ScreenMetrics.h"
#include "Architect/Widgets/ScaledSprite.h"
#include "Play/Screens/PlayScene.h"

namespace nubbo {
namespace {

constexpr Rgba kGreen{0, 180, 0, 255};
constexpr int kEffectTag = 1245;

}  // namespace

Ref<VisionLayer> VisionLayer::layerWithColorWidthHeight(Rgba color, float width, float height) {
    return make<VisionLayer>(color, Size{width, height});
}

void VisionLayer::Initialize(PlayScene* scene) {
    scene_ = scene;
    effect_ = addChild(ScaledSprite::NormalSpriteWithEmpty(), 0, kEffectTag);
    effect_->setScaledPositionInPixels(kDesignCentre);
}

void VisionLayer::turnOn() {
    // The flag changes at once, not when the animation ends, so a repeated call cannot restart it.
    if (std::exchange(on_, true)) return;
    playSwitch("ANIM_VISION_LAYER_TURN_ON", &VisionLayer::changeColorOn);
}

void VisionLayer::turnOff() {
    if (!std::exchange(on_, false)) return;
    setFill(kClear);
    setBlend(Blend::Normal);
    playSwitch("ANIM_VISION_LAYER_TURN_OFF", &VisionLayer::changeColorOff);
}

void VisionLayer::playSwitch(const char* animation, void (VisionLayer::*then)()) {
    // This also drops the callback of a switch still playing; otherwise turning off midway would
    // be followed by the green tint.
    effect_->stopAllActions();
    effect_->setY(screenSize().height / 2 + scene_->getCameraLayer()->getCamera().y);
    effect_->setVisible(true);
    effect_->run(sequence(animate(animation), call([this, then] { (this->*then)(); })));
}

void VisionLayer::changeColorOn() {
    effect_->setVisible(false);
    setFill(kGreen);
    setBlend(Blend::Multiply2x);
}

void VisionLayer::changeColorOff() {
    effect_->setVisible(false);
}

}  // namespace nubbo
