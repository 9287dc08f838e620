// She sinks to the hero's height and throws a ball of wool, sometimes two. It can be jumped, or switched out of sight.
#include "App/SoundManager.h"
#include "Architect/PixelActions.h"
#include "Play/Boss/Boss3/Boss3Layer.h"
#include "Play/PlayManager/Tuning.h"

namespace nubbo {
namespace {

// In design pixels.
constexpr Vec2 kBallOffset{-80, 14};
constexpr float kBallRange = 670;

constexpr float kSecondBallSeconds = 0.3f;

}  // namespace

void Boss3Layer::targetToShootBall() {
    // In this mode keepHeight() draws her towards the hero's height; shootBall() ends it, so she
    // throws from the height she has reached.
    nekoMode_ = NekoMode::Aiming;
    scheduleOnce(&Boss3Layer::shootBall, tuning().BOSS_3_TARGET_DURATION);
}

void Boss3Layer::shootBall() {
    nekoMode_ = NekoMode::Attacking;
    accompany("ACTION", {""});
    parts_[kLeftArm]->run(sequence(castSpell([this] { makeBall(); }), call([this] { shootSecondBall(); })));
    playSound(soundKey::attack_magic);
}

void Boss3Layer::makeBall() {
    // Read again at the release, as the hero may have switched since attack() noted it.
    whiteVariant_ = hero_->isVisionModeOn();
    launchBall();
}

void Boss3Layer::shootSecondBall() {
    // Without a second ball the arm comes down at once; otherwise that is left to
    // makeSecondBall().
    if (!rollChance(tuning().BOSS_3_BALL_TWICE_FREQ)) return finishBallAttack();
    scheduleOnce(&Boss3Layer::makeSecondBall, kSecondBallSeconds);
}

// It has the colour of the first, so one switch hides both.
void Boss3Layer::makeSecondBall() {
    launchBall();
    finishBallAttack();
    playSound(soundKey::attack_magic);
}

void Boss3Layer::finishBallAttack() {
    accompany("ACTION", {"_LAST"});
    parts_[kLeftArm]->run(sequence(lowerStaff(), call([this] { returnToBossIdle(); })));
}

void Boss3Layer::launchBall() {
    ScaledSprite* ball =
        spawnProjectile(kGreenBall, whiteVariant_, bossSprite_->getPosition() + kBallOffset * posScale());
    ball->run(sequence(animate(inColourOf(*ball, "ANIM_BOSS_3_BALL_%s_PRE")), call([this, ball] { moveBall(ball); })));
    setRandomAttackInterval();
}

void Boss3Layer::moveBall(ScaledSprite* ball) {
    const Vec2 ballMove{-kBallRange * posScale(), 0};
    // The way is negative, to the left, hence the sign. At a scale of 0.5 it is 335 pixels long,
    // which a speed of 670 covers in 0.5 s.
    const float ballDuration = -ballMove.x / tuning().BOSS_3_BALL_SPEED;
    ball->run(animateForever(inColourOf(*ball, "ANIM_BOSS_3_BALL_%s")));
    ball->run(sequence(CCMoveByInPixels::actionWithDuration(ballDuration, ballMove),
                       call([this, ball] { ballSelfDestruct(ball); })));
}

void Boss3Layer::ballSelfDestruct(ScaledSprite* ball) {
    // The new tag stops further hits and has fight() scroll the burst with the world. It keeps the
    // colour, as it moves by two: 5 becomes 7, still odd and so still green.
    spend(*ball);
    playAndDelete(ball, inColourOf(*ball, "ANIM_BOSS_3_BALL_%s_EXPLODE"));
}

void Boss3Layer::checkBallCollision(ScaledSprite* ball) {
    if (hits(*ball)) doItemEffect(ball);
}

void Boss3Layer::doItemEffect(ScaledSprite* ball) {
    ballSelfDestruct(ball);
    // As a child of the ball, the fire shares its place and goes with it.
    Sprite* fire = ball->addChild(make<Sprite>(), 1);
    fire->setPosition(ball->getContentSize().centre());
    fire->run(animate(inColourOf(*ball, "ANIM_BOSS_3_%s_EXPLODE")));
}

}  // namespace nubbo
