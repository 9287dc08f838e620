// Two walls too high to jump, one of each colour: the hero has to switch before the first, and again between them.
#include "App/SoundManager.h"
#include "Architect/PixelActions.h"
#include "Play/Boss/Boss3/Boss3Layer.h"
#include "Play/PlayManager/Tuning.h"

namespace nubbo {
namespace {

/// In design pixels.
constexpr Vec2 kWallStart{790, 514};

}  // namespace

void Boss3Layer::shootWall() {
    accompany("ACTION", {"", "_LAST", "", "_LAST"});
    parts_[kLeftArm]->run(sequence(castSpell([this] { makeWall(); }), lowerStaff(),
                                   castSpell([this] { makeSecondWall(); }), lowerStaff(),
                                   call([this] { returnToBossIdle(); })));
}

void Boss3Layer::makeWall() {
    whiteVariant_ = hero_->isVisionModeOn();
    raiseWall(whiteVariant_);
}

void Boss3Layer::makeSecondWall() {
    raiseWall(!whiteVariant_);
}

void Boss3Layer::raiseWall(bool white) {
    ScaledSprite* wall = spawnProjectile(kGreenWall, white, designToWindow(kWallStart));
    wall->run(sequence(animate(inColourOf(*wall, "ANIM_BOSS_3_WALL_%s_PRE")), call([wall] { moveWall(wall); })));
    setRandomAttackInterval();
    playSound(soundKey::attack_magic);
}

// It takes the time of one screen's width for a way of nearly two, so it is faster than its tuning says.
float Boss3Layer::getWallSpeed() {
    return tuning().BOSS_3_WALL_SPEED * (1 + designToWindow(kWallStart).x / screenSize().width);
}

void Boss3Layer::moveWall(ScaledSprite* wall) {
    const Vec2 wallTarget{-screenSize().width, wall->getY()};
    const float wallDuration = (wall->getX() - wallTarget.x) / getWallSpeed();
    wall->run(animateForever(inColourOf(*wall, "ANIM_BOSS_3_WALL_%s")));
    wall->run(CCMoveToInPixels::actionWithDuration(wallDuration, wallTarget));
}

void Boss3Layer::checkWallCollision(ScaledSprite* wall) {
    if (hits(*wall)) spend(*wall);
}

}  // namespace nubbo
