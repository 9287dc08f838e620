// The Metal in its room, and the frame of the fight.
#include "Play/Boss/Boss4/Boss4Layer.h"

#include <cstdlib>

#include "Core/Clock.h"
#include "Core/Format.h"
#include "Play/Boss/Boss4/Boss4Room.h"
#include "Play/Boss/Boss4/Boss4Scene.h"
#include "Play/PlayManager/Tuning.h"

namespace nubbo {

using namespace boss4;

namespace {

// In design pixels.
constexpr float kCeilingY = 624;
constexpr float kBossY = 374;
// A drop up to this deep still leaves the boss in the weight's way. The laser's drop of 170 goes
// well past it.
constexpr float kDeepestDropToBeHit = 20;
constexpr Vec2 kBarFillStart{3, 9};

// From the boss's centre.
constexpr Vec2 kMiddleOffset{62, 230};
constexpr Vec2 kTopOffset{62, 254};
constexpr Vec2 kBarOffset{-30, 60};

}  // namespace

// The order matters: the boss is placed before its height is kept as bossBaseY_, and the crane
// comes last, because makeCrane() measures its travel from the boss's sprite.
void Boss4Layer::initBoss() {
    hp_ = static_cast<int>(tuning().BOSS_4_MAX_HP);

    on(this).addSprite("Boss_Metal_Obstaclebox_top.png", kObstacleBox, kFrontZ);
    addTileRow(this, kPlateFrame, kCeilingY, kCeilingZ);
    addTileRow(this, "Terrain_Stage_04_08.png", kCeilingY + kTileSize, kCeilingZ);

    const Vec2 place{tuning().BOSS_4_METAL_FIXED_POINT_X, kBossY};
    makeBossSprite("Boss_Metal_body_bottom_back.png", kPartCount, kBossZ);
    bossSprite_->setScaledPositionInPixels(place);
    bossBaseY_ = bossSprite_->getY();
    baseSprite_ = on(this).addSprite("Boss_Metal_body_bottom_line.png", place, kBaseZ);
    middleSprite_ = on(this).addSprite("Boss_Metal_body_middle.png", place + kMiddleOffset, kMiddleZ);
    on(this).addSprite("Boss_Metal_body_top.png", place + kTopOffset, kTopZ);
    playIdle();
    makeCrane();
}

// The boss hangs in its place from the start, so the fight begins at once.
void Boss4Layer::enter() {
    bossState_ = BOSS_STATE_FIGHTING;
    makeHPBar(make<BossBar>(kBarFillStart, "UI_boss_hp_metal.png", "UI_boss_hp_full_metal.png"), fromBoss(kBarOffset),
              hp_, kFrontZ);
    // Seeds the drand48 family from the clock, so that fights begun at different seconds do not
    // repeat one sequence.
    srand48(static_cast<long>(currentSeconds()));
    restBeforeNextWave();
}

// The mount and the crane are brought into line in every state, since they still move while the
// boss is dying. Belt, rockets and collisions stop as soon as the state is no longer fighting.
void Boss4Layer::update(float seconds) {
    followBoss();
    followCarriage();
    if (bossState_ == BOSS_STATE_FIGHTING) fight(seconds);
}

void Boss4Layer::fight(float seconds) {
    const float beltStep = getBeltSpeed() * seconds;
    sweep([&](Node& child) {
        auto* sprite = dynamic_cast<ScaledSprite*>(&child);
        // Goes by the range of tags from kWeight to kEatenItem, so an item already eaten still
        // rides along, though no case below checks it. A sprite retagged kEffect stays where it
        // is.
        if (isOnBelt(child)) child.moveBy({-beltStep, 0});
        switch (child.getTag()) {
            case kRocket:
                child.moveBy({-tuning().BOSS_4_ROCKET_VELOCITY * seconds, 0});
                return checkRocketCollision(sprite);
            case kLiveBeam: return checkLaserCollision(sprite);
            case kBomb: return checkBombCollision(sprite);
            case kLargeCandy:
            // Candies are drawn to the hero first and then checked for a touch like a star, which
            // is not drawn.
            case kMiddleCandy: pullToHero(sprite); [[fallthrough]];
            case kStar: return checkItemCollision(sprite);
        }
    });
}

// The sparks of the carriage are placed above the window, but must not be taken for gone.
bool Boss4Layer::isFixture(const Node& child) const {
    return child.hasTag(SCALED_SPRITE_TAG) || &child == slideEffect_ || BossLayer::isFixture(child);
}

void Boss4Layer::playIdle() {
    playOnParts("ANIM_BOSS_4_METAL_IDLE_%d");
}

// An attack's last step may come when the fight is no longer on; the parts then keep what they are
// playing.
void Boss4Layer::returnToBossIdle() {
    if (bossState_ == BOSS_STATE_FIGHTING) playIdle();
}

// Stopping a part's old actions also drops a `next` still waiting there, so a new call replaces
// the step that was to follow. Part numbers start at 1: kLeg, which is 0, plays "..._IDLE_1".
void Boss4Layer::playOnParts(const char* pattern, void (Boss4Layer::*next)()) {
    for (int part = kLeg; part < kPartCount; ++part) {
        const std::string animation = format(pattern, part + 1);
        Ref<Action> action = next ? animate(animation) : animateForever(animation);
        // Only the head carries the callback, so `next` runs once and not three times. It comes
        // when the head's animation ends, whether or not the other parts are done.
        if (next && part == kHead) action = sequence(action, call([this, next] { (this->*next)(); }));
        parts_[part]->stopAllActions();
        parts_[part]->run(action);
    }
}

bool Boss4Layer::isCrouching() const {
    // With the base at 374 and a scale of 1, the boss crouches below 354. At exactly 354 it can
    // still be hit.
    return bossSprite_->getY() < bossBaseY_ - kDeepestDropToBeHit * posScale();
}

void Boss4Layer::followBoss() {
    baseSprite_->setPosition(bossSprite_->getPosition());
    middleSprite_->setPosition(fromBoss(kMiddleOffset));
    // clearPlaying() removes the bar while update() goes on, hence the check.
    if (hpBar_) hpBar_->setPosition(fromBoss(kBarOffset));
}

void Boss4Layer::shakeRoom() {
    // The scene shakes the fight and the belt only, so the hero is shaken separately.
    getRoom().shakeLayers();
    hero_->shakeCharacter();
}

Boss4Scene& Boss4Layer::getRoom() const {
    return *static_cast<Boss4Scene*>(playScene_);
}

}  // namespace nubbo
