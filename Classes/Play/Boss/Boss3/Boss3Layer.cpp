// Neko herself: her arrival, her frame and her departure.
#include "Play/Boss/Boss3/Boss3Layer.h"

#include "DataModule/Achievements/AchievementId.h"
#include "Play/PlayManager/ParticleManager/ParticleManager.h"
#include "Play/PlayManager/Tuning.h"
#include "Play/World/BlockLayer.h"

namespace nubbo {
namespace {

/// In design pixels before the map's end.
constexpr float kGivingUpDistance = 2880;
/// The part of the way back to her own height that she covers in a frame, and how near she snaps to it.
constexpr float kSettling = 1.0f / 20;
constexpr float kSnapPixels = 2;

}  // namespace

void Boss3Layer::initBoss() {
    setRandomAttackInterval();
    makeBossSprite("Boss_Neko_back.png", kPartCount);
    makeBossAnimIdle();
    bossSprite_->setScaledPositionInPixels(kFightingPlace);
    // She stays hidden until enter() has her appear.
    bossSprite_->setVisible(false);
    idleShown_ = true;
}

void Boss3Layer::enter() {
    playPose("RETURN", [this] { setPlayingState(); });
    bossSprite_->setVisible(true);
}

void Boss3Layer::setPlayingState() {
    // The fight may have ended while she was still appearing; it must not be set going again.
    if (isOver()) return;
    bossState_ = BOSS_STATE_FIGHTING;
    returnToBossIdle();
}

void Boss3Layer::onGameOver() {
    // Its marks are swept away, and a repaired hero can jump.
    removeDebuff();
    BossLayer::onGameOver();
}

void Boss3Layer::onRepaired() {
    // The curse counter goes back to 0 along with the attack clock, so a repaired hero has a full
    // interval before the next curse.
    attackClock_.restart();
    setRandomDebuffInterval();
}

void Boss3Layer::update(float seconds) {
    keepHeight();
    // An attack under way is played out first. removeBoss() clears idleShown_, so this happens
    // once, though the state stays as it is until she has vanished.
    if (bossState_ == BOSS_STATE_DYING && idleShown_) removeBoss();
    BossLayer::update(seconds);
}

void Boss3Layer::keepHeight() {
    if (nekoMode_ == NekoMode::Idle) {
        const float rise = designToWindow(kFightingPlace).y - bossSprite_->getY();
        // She covers a twentieth of the rest in a frame: from 100 pixels away she moves 5, then
        // 4.75. That alone would never quite arrive, so a rest of less than 2 pixels is taken in
        // one step.
        bossSprite_->moveBy({0, std::abs(rise) < kSnapPixels ? rise : rise * kSettling});
    } else if (nekoMode_ == NekoMode::Aiming) {
        const float rise = hero_->getCharacterSprite()->getY() - bossSprite_->getY();
        // This too is a share of the distance per frame, so she trails a jumping hero.
        bossSprite_->moveBy({0, rise * tuning().BOSS_3_TARGET_SPEED_TIMES});
    }
}

void Boss3Layer::fight(float seconds) {
    // Near the end of the map she gives up, and nothing below runs in that frame.
    if (hero_->getBlockLayer()->isMapEnd(kGivingUpDistance * posScale())) return clearPlaying();
    if (attackClock_.isOverdue()) setRandomAttackInterval();
    if (attackClock_.tick()) attack();
    countToDebuff();

    sweep([this, seconds](Node& child) {
        const auto sprite = [&child] { return static_cast<ScaledSprite*>(&child); };
        // Marks and sparkles need no case here, nor do spent walls and smashes, which carry on
        // with the actions they already run. Spent balls are moved with the world.
        switch (child.getTag()) {
            case kGreenWall:
            case kWhiteWall: return checkWallCollision(sprite());
            case kGreenBall:
            case kWhiteBall: return checkBallCollision(sprite());
            case kSpentGreenBall:
            case kSpentWhiteBall: return scrollWithWorld(child, seconds);
            case kGreenSmash:
            case kWhiteSmash: return checkSmashCollision(sprite());
        }
    });
}

void Boss3Layer::attack() {
    // This is final for the smash alone: balls and walls read the vision mode again when they are
    // released.
    whiteVariant_ = hero_->isVisionModeOn();
    idleShown_ = false;
    attack_ = getRandomAttackID();
    switch (*attack_) {
        case Attack::Ball: return targetToShootBall();
        case Attack::Wall: return shootWall();
        case Attack::Smash: return warp();
    }
}

Boss3Layer::Attack Boss3Layer::getRandomAttackID() {
    // The weights follow the order of Attack, so reordering it changes the odds. The smash has no
    // weight of its own.
    return static_cast<Attack>(rollWeighted(tuning().BOSS_3_BALL_FREQ, tuning().BOSS_3_WALL_FREQ));
}

void Boss3Layer::setRandomAttackInterval() {
    const Tuning& tune = tuning();
    attackClock_.draw({tune.BOSS_3_ATTACK_INTERVAL_1, tune.BOSS_3_ATTACK_INTERVAL_2, tune.BOSS_3_ATTACK_INTERVAL_3},
                      tune.BOSS_3_ATTACK_INTERVAL_1_FREQ, tune.BOSS_3_ATTACK_INTERVAL_2_FREQ);
}

// The only particles are those of her departure, which the sweep of that same frame would take.
bool Boss3Layer::isFixture(const Node& child) const {
    return BossLayer::isFixture(child) || child.hasTag(kParticleSystemTag);
}

void Boss3Layer::clearPlaying() {
    // Only the state is marked here; update() starts her departure.
    if (!isOver()) bossState_ = BOSS_STATE_DYING;
}

void Boss3Layer::removeBoss() {
    idleShown_ = false;
    playPose("WARP", [this] { setEndState(); });
    ParticleManager::get()->makeParticleSystem(PARTICLE_NEKO_DEAD, this, bossSprite_, hero_, true);
}

void Boss3Layer::setEndState() {
    bossState_ = BOSS_STATE_ENDED;
    bossSprite_->setVisible(false);
}

void Boss3Layer::onStageCleared() {
    if (!isNubboHitByNeko()) awardAchievement(ACHIEVE_BOSS3_UNTOUCHED);
    BossLayer::onStageCleared();
}

}  // namespace nubbo
