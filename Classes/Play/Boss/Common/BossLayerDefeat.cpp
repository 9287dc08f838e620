// A boss's end: one explosion after another on its body, while it limps off the screen.
#include "App/SoundManager.h"
#include "Play/Boss/Common/BossLayer.h"
#include "Play/Screens/PlayScene.h"

namespace nubbo {
namespace {

/// In the boss's full-size picture.
constexpr Vec2 kFirstExplosion{190, 150};
constexpr Vec2 kLaterExplosions{100, 150};
constexpr float kExplosionStepDown = 30;
constexpr int kExplosionsBeforeLeaving = 2;

}  // namespace

void BossLayer::markBeaten() {
    bossState_ = BOSS_STATE_DYING;
    // A fight has one outcome: from here on nothing can hurt the hero.
    beaten_ = true;
    hero_->setNubboPlayingState(NUBBO_STATE_ENDING);
}

void BossLayer::clearPlaying() {
    markBeaten();
    bossSprite_->stopAllActions();
    playIdle();
    removeHPBar();
    addExplosion(kFirstExplosion);
}

void BossLayer::addExplosion(Vec2 place) {
    inside(bossSprite_).addSprite("", place)->run(sequence(animate("ANIM_EXPLODE_1"), removeSelf(), call([this] {
                                                               makeExplodeEffect();
                                                           })));
    shakeCharacter();
    playSound(soundKey::bomb_explosion);
}

void BossLayer::makeExplodeEffect() {
    if (bossState_ != BOSS_STATE_DYING) return;
    const int count = ++explosionCount_;
    addExplosion(kLaterExplosions + Vec2{explosionSpread_ * static_cast<float>(count % 2),
                                         -kExplosionStepDown * static_cast<float>(count % 3)});
    if (count != kExplosionsBeforeLeaving) return;
    onLeaving();
    travelTo(getExitX(), [this] { setEndState(); });
}

float BossLayer::getExitX() const {
    return designToWindow(Vec2{kDesignSize.width, 0}).x + bossSprite_->getScaledSize().width;
}

void BossLayer::setEndState() {
    bossState_ = BOSS_STATE_ENDED;
    playScene_->clearPlaying();
}

}  // namespace nubbo
