// The Hunter itself: its entry, its frame and its energy.
#include "Play/Boss/Boss2/Boss2Layer.h"

#include "Core/Format.h"
#include "DataModule/Achievements/AchievementId.h"
#include "Play/PlayManager/Tuning.h"
#include "Play/Screens/PlayScene.h"
#include "Play/World/ItemLayer2.h"

namespace nubbo {
namespace {

// In design pixels.
constexpr Vec2 kFightingPlace{101, 248};
constexpr Vec2 kBarOffset{-5, 142};
constexpr Vec2 kBarFillStart{4, 9};

}  // namespace

void Boss2Layer::initBoss() {
    hp_ = tuning().BOSS_2_MAX_HP;
    setRandomAttackInterval();
    makeBossSprite("Boss_Hunter_back.png", kPartCount);
    makeBossWalkAnim();
    // The centre is half a sprite left of zero, so the boss starts just out of view, already at
    // its fighting height.
    bossSprite_->setPosition({-bossSprite_->getScaledSize().width / 2, designToWindow(kFightingPlace).y});
}

void Boss2Layer::enter() {
    attackClock_.restart();
    travelTo(designToWindow(kFightingPlace).x, [this] { setPlayingState(); });
}

void Boss2Layer::setPlayingState() {
    bossState_ = BOSS_STATE_FIGHTING;
    makeHPBar(make<BossBar>(kBarFillStart), bossSprite_->getPosition() + kBarOffset * posScale(),
              tuning().BOSS_2_MAX_HP);
    // The charge bar appears only once the boss has arrived. Until then the pointer is null, which
    // the shield code allows for.
    makeChargeBar();
}

void Boss2Layer::onRepaired() {
    returnToBossWalk();
    attackClock_.restart();
}

float Boss2Layer::getExitX() const {
    // A full width to the left puts even the sprite's right edge half a width off the screen.
    return -bossSprite_->getScaledSize().width;
}

bool Boss2Layer::isFixture(const Node& child) const {
    // The shield goes wherever the hero does, even off the screen, until the fight is over.
    return BossLayer::isFixture(child) || &child == chargeBar_ || (child.hasTag(kShield) && !isOver());
}

void Boss2Layer::makeBossWalkAnim() {
    // The parts are walked in enum order, so the running number matches the names registered for
    // them, from 1 to 7.
    for (int number = 1; Sprite * part : parts_) {
        part->stopAllActions();
        part->run(animateForever(format("ANIM_BOSS_2_HUNTER_WALK_%d", number++)));
    }
}

void Boss2Layer::returnToBossWalk() {
    // An attack's last callback may come after the fight has ended, and the parts are then left
    // alone.
    if (bossState_ == BOSS_STATE_FIGHTING) makeBossWalkAnim();
}

void Boss2Layer::fight(float seconds) {
    // Attacks spend the boss's own energy, so the fight can end here without the hero landing a
    // hit.
    if (hp_ < 1) return clearPlaying();
    if (attackClock_.tick()) attack();

    // A new shield is spawned hidden and without a place. This call puts it on the hero and shows
    // it.
    followHero();
    sweep([this, seconds](Node& child) {
        switch (child.getTag()) {
            case kRocket: return checkRocketCollision(static_cast<ScaledSprite*>(&child));
            case kBullet: return checkBulletCollision(static_cast<ScaledSprite*>(&child));
            case kRemains: return scrollWithWorld(child, seconds);
        }
    });
    // The boss gathers items with its own sprite, and the callback adds to its energy.
    playScene_->getItemLayer()->checkObjectCollision(*bossSprite_, [this] { increaseHP(); });
}

void Boss2Layer::increaseHP() {
    setHP(hp_ + tuning().BOSS_2_HUNTER_CHARGE_HP);
}

void Boss2Layer::clearPlaying() {
    removeChargeBar();
    BossLayer::clearPlaying();
}

void Boss2Layer::onStageCleared() {
    // The flag is set as soon as a shield is used up, and a later shield does not clear it.
    if (!isOverChargeBroken()) awardAchievement(ACHIEVE_BOSS2_SHIELD_UNBROKEN);
    BossLayer::onStageCleared();
}

}  // namespace nubbo
