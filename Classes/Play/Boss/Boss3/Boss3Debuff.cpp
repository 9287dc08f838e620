// The curse. Whatever else she is doing, sparkles stream to the hero, who cannot jump for a while.
#include <cstdlib>

#include "App/SoundManager.h"
#include "Play/Boss/Boss3/Boss3Layer.h"
#include "Play/Hero/HeroActions.h"
#include "Play/PlayManager/Tuning.h"

namespace nubbo {
namespace {

constexpr int kDebuffIntervalFrames = 150;
constexpr float kSecondsBetweenSparkles = 0.1f;
constexpr float kSparkleFlightSeconds = 0.5f;
/// In design pixels from the hero, in the order in which they come up.
constexpr Vec2 kMarkOffsets[] = {{-104, 64}, {54, 103}, {-33, 132}};
constexpr char kMarkAnimation[] = "ANIM_BOSS_3_DEBUFF_HEADUP";

}  // namespace

// During a curse the counter runs on past the interval, and starts again at its end.
void Boss3Layer::countToDebuff() {
    if (debuffCounter_++ != kDebuffIntervalFrames) return;
    // Unlike the other chances, this one is not cut to whole percent.
    if (static_cast<float>(lrand48() % 100) < tuning().BOSS_3_DEBUF_FREQ * 100) {
        makeDebuff();
    } else {
        setRandomDebuffInterval();
    }
}

void Boss3Layer::makeDebuff() {
    if (std::exchange(debuffOn_, true)) return;
    makeFlyingDebuff();
    schedule(&Boss3Layer::makeFlyingDebuff, kSecondsBetweenSparkles);
    headupStep_ = 0;
    makeHeadupDebuff();
    scheduleOnce(&Boss3Layer::removeDebuff, tuning().BOSS_3_DEBUF_DURATION);
    hero_->setNubboJumpMode(JumpMode::Forbidden);
    playSound(soundKey::attack_debuff);
}

void Boss3Layer::makeFlyingDebuff() {
    if (bossState_ != BOSS_STATE_FIGHTING) return unschedule(&Boss3Layer::makeFlyingDebuff);
    ScaledSprite* sparkle = spawn(kDebuffSparkle, bossSprite_->getPosition(), kMagicZ);
    sparkle->run(animateForever("ANIM_BOSS_3_DEBUFF_FLYING"));
    sparkle->run(sequence(
        CCMoveToInPixels::actionWithDuration(kSparkleFlightSeconds, hero_->getCharacterSprite()->getPosition()),
        call([this, sparkle] { deleteItemSprite(sparkle); })));
}

void Boss3Layer::makeHeadupDebuff() {
    if (bossState_ != BOSS_STATE_FIGHTING || headupStep_ == std::size(kMarkOffsets)) return;
    const Vec2 offset = kMarkOffsets[headupStep_++];
    ScaledSprite* mark = spawn(kDebuffMark, hero_->getCharacterSprite()->getPosition() + offset * posScale(), kMagicZ);
    mark->run(animateForever(kMarkAnimation));
    mark->run(FollowNubbo::action(hero_, tuning().BOSS_3_DEBUF_DURATION, offset.x, offset.y));
    scheduleOnce(&Boss3Layer::makeHeadupDebuff, animate(kMarkAnimation)->getDuration() / 2);
}

void Boss3Layer::removeDebuff() {
    unschedule(&Boss3Layer::removeDebuff);
    unschedule(&Boss3Layer::makeFlyingDebuff);
    unschedule(&Boss3Layer::makeHeadupDebuff);
    for (const Ref<Node>& child : copyChildren()) {
        if (child->hasTag(kDebuffMark) || child->hasTag(kDebuffSparkle)) deleteItemSprite(child.get());
    }
    hero_->setNubboJumpMode(JumpMode::Normal);
    debuffOn_ = false;
    setRandomDebuffInterval();
}

}  // namespace nubbo
