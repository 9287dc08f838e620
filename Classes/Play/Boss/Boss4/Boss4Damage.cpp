// A weight's blow, and the boss's end after the last one.
#include "App/SoundManager.h"
#include "Play/Boss/Boss4/Boss4Layer.h"
#include "Play/Boss/Boss4/Boss4Scene.h"

namespace nubbo {
namespace {

/// In design pixels from the boss's centre.
constexpr Vec2 kHitOffset{-99, -6};
/// In the boss's full-size picture. The stage is cleared as the last one begins.
constexpr Vec2 kExplosions[] = {{50, 50}, {150, 80}, {50, 110}, {150, 50}};

constexpr char kDazedHead[] = "ANIM_BOSS_4_METAL_DAZED";

}  // namespace

void Boss4Layer::hitWithWeight() {
    ScaledSprite* effect = spawn(kEffect, fromBoss(kHitOffset), kFrontZ);
    effect->run(sequence(animate("ANIM_BOSS_4_EFFECT_HIT"), call([this, effect] {
                             deleteItemSprite(effect);
                             decreaseHP();
                         })));
    // It shows over whatever the head is playing, which goes on underneath.
    parts_[kHead]->run(animate(kDazedHead));
    shakeRoom();
    playSound(soundKey::bomb_explosion);
}

void Boss4Layer::decreaseHP() {
    if (hp_ <= 0) return;
    setHP(hp_ - 1);
    if (hp_ == 0) clearPlaying();
}

void Boss4Layer::clearPlaying() {
    markBeaten();
    getRoom().pauseBossBlockLayer();
    removeHPBar();

    // Whatever attack was on its way is called off. What lies on the belt stays there.
    unscheduleAll();
    scheduleUpdate();
    for (const Ref<Node>& child : copyChildren()) {
        if (child->hasTag(kRocket) || child->hasTag(kLaunchEffect)) deleteItemSprite(child.get());
    }
    bossSprite_->stopAllActions();
    playIdle();
    parts_[kHead]->run(animateForever(kDazedHead));
    makeBossExplodeEffect();
}

void Boss4Layer::makeBossExplodeEffect() {
    if (bossState_ != BOSS_STATE_DYING) return;
    inside(bossSprite_)
        .addSprite("", kExplosions[explosionCount_])
        ->run(sequence(animate("ANIM_EXPLODE_1"), removeSelf(), call([this] { makeBossExplodeEffect(); })));
    shakeRoom();
    if (++explosionCount_ < std::ssize(kExplosions)) return;
    stopBossActions();
    setEndState();
}

}  // namespace nubbo
