// The Pink itself: its entry, its frame, and the hits it takes.
#include "Play/Boss/Boss1/Boss1Layer.h"

#include "App/SoundManager.h"
#include "DataModule/Achievements/AchievementId.h"
#include "Play/Hero/HeroContext.h"

namespace nubbo {
namespace {

// Only a blue bullet's hit starts this guard. Tank bullets and the laser respect it but do not
// start it.
constexpr float kGuardSeconds = 1;

// In design pixels.
constexpr float kBossY = 268;
constexpr float kReachBelow = 86;
constexpr float kReachAbove = 132;
constexpr Vec2 kBarOverHead{30, 18};
constexpr Vec2 kBarFillStart{3, 9};
constexpr Vec2 kLaserReach{640, 82};

}  // namespace

// The centre starts half a sprite beyond the screen's width, which keeps the boss out of view
// until enter() brings it in.
void Boss1Layer::initBoss() {
    hp_ = tuning().BOSS_1_MAX_HP;
    setRandomBombInterval();
    makeBossSprite("Boss_Pink_back.png", kPartCount);
    playIdle();
    bossSprite_->setPosition(designToWindow(Vec2{0, kBossY}) +
                             Vec2{screenSize().width + bossSprite_->getScaledSize().width / 2, 0});
}

// The fight state is set by the callback on arrival, so the boss is not yet fighting while it
// travels.
void Boss1Layer::enter() {
    throwClock_.restart();
    travelTo(designToWindow(Vec2{}).x + tuning().BOSS_1_PINK_FIXED_POINT_X, [this] { setPlayingState(); });
}

void Boss1Layer::setPlayingState() {
    bossState_ = BOSS_STATE_FIGHTING;
    const Vec2 top = bossSprite_->getPosition() + Vec2{0, bossSprite_->getScaledSize().height / 2};
    makeHPBar(make<BossBar>(kBarFillStart), top + kBarOverHead * posScale(), tuning().BOSS_1_MAX_HP);
}

void Boss1Layer::onRepaired() {
    returnToBossWalk();
    throwClock_.restart();
}

void Boss1Layer::playIdle() {
    // A throw may be cut short here. Its actions are stopped first so that they do not run on
    // along with the loops, and the body's pending callback goes with them.
    for (Sprite* part : parts_) part->stopAllActions();
    parts_[kBoard]->run(animateForever("ANIM_BOSS_1_PINK_WALK_BOARD"));
    parts_[kBody]->run(animateForever("ANIM_BOSS_1_PINK_WALK_BODY"));
    parts_[kHead]->run(animateForever("ANIM_BOSS_1_PINK_WALK_HEAD"));
}

// This is called back at the end of a throw, when the fight may already be over. The state test
// then leaves the parts as they are.
void Boss1Layer::returnToBossWalk() {
    if (bossState_ != BOSS_STATE_FIGHTING) return;
    playIdle();
    makeBossBlinkEnd();
}

bool Boss1Layer::stopsAtWall(const Node& child) const {
    return !isFixture(child) && !child.hasTag(kBlueBullet) && !child.hasTag(kRedBullet) && !child.hasTag(kBombInHand);
}

void Boss1Layer::fight(float seconds) {
    if (throwClock_.tick()) throwBomb();
    sweep([this, seconds](Node& child) {
        // Not every child need be a ScaledSprite, so the result can be null. The cases below use
        // it only for tags that this layer gives to sprites it spawned.
        auto* sprite = dynamic_cast<ScaledSprite*>(&child);
        // Scrolling comes before the tests, so collisions are judged at this frame's position.
        if (isBombOnGround(child) || child.hasTag(kStar) || child.hasTag(kRemains)) scrollWithWorld(child, seconds);
        switch (child.getTag()) {
            case kBossTag: return checkBossCollision();
            case kBlackBomb:
            case kBlueBomb:
            case kRedBomb: return checkBombCollision(sprite);
            case kBlueBullet: return checkBlueBulletCollision(sprite);
            case kRedBullet: return checkRedBulletCollision(sprite);
            case kStar: return checkStarCollision(sprite);
        }
    });
}

// With the centre at (1000, 500) and a scale of 2, reaches of 18 and 122 give x from 1036 to 1244,
// and y from 328 to 764.
Box Boss1Layer::getBossBox(float leftReach, float rightReach) const {
    const auto [x, y] = bossSprite_->getPosition();
    const float s = posScale();
    return {x + leftReach * s, x + rightReach * s, y - kReachBelow * s, y + kReachAbove * s};
}

bool Boss1Layer::hitWithBullet(float damage) {
    if (hitGuard_ || hp_ <= 0) return false;
    // The fraction is cut off after subtracting, so 10 less 2.5 leaves 7. The test for exactly 0
    // below relies on setHP not leaving a negative value when the damage exceeds what is left.
    setHP(static_cast<int>(static_cast<float>(hp_) - damage));
    if (hp_ == 0) clearPlaying();
    return hp_ > 0;
}

// The guard ends after its time, or sooner if a throw starts or the boss returns to its idle
// loops.
void Boss1Layer::makeBossBlink() {
    hitGuard_ = true;
    scheduleOnce(&Boss1Layer::makeBossBlinkEnd, kGuardSeconds);
}

void Boss1Layer::makeBossBlinkEnd() {
    hitGuard_ = false;
}

void Boss1Layer::checkBossCollision() {
    // Only the two bullet levels fire bullets; the laser hurts her in its own test, and any other level not at all.
    const int level = hero::inventory().getTankPlayLevel();
    if (level != 1 && level != 2) return;
    const float damage = level == 1 ? tuning().BOSS_1_BULLET_LV_1_DAMAGE : tuning().BOSS_1_BULLET_LV_2_DAMAGE;

    for (const Ref<ScaledSprite>& bullet : hero_->getBulletList()) {
        const Box box = Box::ofSprite(*bullet);
        // With both reaches 0 the box has no width, so its left edge is the boss's centre line. A
        // bullet has to get that far in before it counts.
        if (box.left >= screenSize().width || !box.coversLeftEdgeOf(getBossBox(0, 0))) continue;
        // A refused hit leaves the bullet flying. The beating hit is refused too, and by then
        // clearPlaying has already run.
        if (!hitWithBullet(damage)) continue;
        hero_->bulletHit(bullet.get());
        playSound(soundKey::bomb_explosion);
        hero_->shakeCharacter();
        return shakeCharacter();
    }
}

bool Boss1Layer::checkNubboLaserCollision(ScaledSprite* laser, bool shake) {
    // Children are placed relative to this layer, so the layer's own x is taken off the laser's
    // position before comparing.
    const Box beam = Box::around(laser->getPosition() - Vec2{getX(), 0}, kLaserReach * posScale());
    bool hit = false;
    sweep([&](Node& child) {
        // Only a child's centre point is tested, so a sprite that merely overlaps the beam's edge
        // is not hit.
        if (!beam.contains(child.getPosition())) return;
        if (isBombOnGround(child)) {
            // Bombs go off in every frame of the beam, whatever `shake` says, and count as shot by
            // the tank.
            doItemEffect(static_cast<ScaledSprite*>(&child), true);
            hit = true;
        } else if (child.hasTag(kBossTag) && hitWithBullet(tuning().BOSS_1_BULLET_LV_3_DAMAGE)) {
            if (shake) shakeCharacter();
            hit = true;
        }
    });
    return shake && hit;
}

void Boss1Layer::onStageCleared() {
    // The achievement is for clearing the stage without the tank ever setting off a blue bomb.
    if (!isBlueBombExplode()) awardAchievement(ACHIEVE_BOSS1_NO_BLUE_BLAST);
    BossLayer::onStageCleared();
}

}  // namespace nubbo
