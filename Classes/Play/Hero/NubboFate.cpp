// How a run ends or goes on: hits and death, checkpoints and repair, and the goal.
#include <cstdlib>

#include "Actions/Actions.h"
#include "Core/Format.h"
#include "DataModule/Achievements/AchievementId.h"
#include "Play/Hero/HeroContext.h"
#include "Play/PlayManager/ParticleManager/ParticleManager.h"
#include "Play/UI/UILayer.h"
#include "Scene/ColorLayer.h"

namespace nubbo {

using namespace hero;

namespace {

constexpr float kBlinkSeconds = 1;
constexpr int kBlinks = 5;
constexpr int kUnluckyScore = 10;

constexpr float kClearOfPitPixels = 4;
constexpr float kHandSeconds = 0.5f;
/// The hand is three pictures: one behind the hero, and two before it.
constexpr int kHandZs[] = {-1, 2, 2};
/// In design pixels.
constexpr Vec2 kHandOffset{-36, 346};

constexpr float kFireworksSeconds = 0.8f;
constexpr int kFireworksBeforeFade = 3;
constexpr int kLowestFireworks = 200;
constexpr float kFadeSeconds = 2.5f;

std::string handFrame(int number) {
    return format("Object_repair_hand_%02d.png", number);
}

}  // namespace

// The hero stays in LIFE_HIT for the length of the blink, which makes this the time without
// further damage after a hit.
void Nubbo::makeNubboBlink() {
    look_.bodySprite->run(sequence(blink(kBlinkSeconds, kBlinks), call([this] { makeNubboBlinkEnd(); })));
}

void Nubbo::makeNubboBlinkEnd() {
    // Only a hit is taken back. A hero who has died or become invincible during the blink keeps
    // that state.
    if (lifeState_ == LIFE_HIT) lifeState_ = LIFE_NORMAL;
}

void Nubbo::makeNubboInvincibleState(bool on) {
    // Death is final here. Switching off leads to LIFE_NORMAL even from LIFE_HIT, which ends the
    // protection after a hit early.
    if (!isDead()) lifeState_ = on ? LIFE_INVINCIBLE : LIFE_NORMAL;
}

void Nubbo::makeNubboDead() {
    // Keeps a second call from counting the death twice.
    if (isDead()) return;
    setHP(0);
    playDeadAnimation();
}

void Nubbo::checkPit() {
    // The fall counts only when the top of the body has reached the pit level, so the hero is
    // wholly below it.
    if (playingState_ != NUBBO_STATE_PLAYING || look_.bodySprite->getBoundingBox().top() > pitLevel()) return;
    playDeadAnimation();
    awardAchievement(ACHIEVE_DEATH_BY_FALL);
}

// The common end of fatal hits, falls and makeNubboDead. The scene stops only when the animation
// is over, through onDeadAnimationEnd.
void Nubbo::playDeadAnimation() {
    lifeState_ = LIFE_DEAD;
    stopTakingTouches();
    halt();
    if (haul_.score == kUnluckyScore) awardAchievement(ACHIEVE_DEATH_WITH_10_CANDIES);
    world_.scene->increaseDeathCount();

    for (Sprite* part : getBodyParts()) part->setVisible(false);
    removeChild(items_.repairBonusParticle.get());
    for (const Ref<Node>& child : getChildren()) {
        if (auto* particles = dynamic_cast<ParticleSystem*>(child.get())) {
            particles->stop();
        } else {
            child->pause();
        }
    }

    ScaledSprite* body = look_.bodySprite;
    // Also drops a blink that is still running, which would go on switching the body's visibility
    // during the death animation.
    body->stopAllActions();
    body->run(sequence(animate("ANIM_NUBBO_DEAD"), call([this] { onDeadAnimationEnd(); })));
    playSound(soundKey::nubbo_gameover);
}

void Nubbo::onDeadAnimationEnd() {
    world_.scene->stopPlaying();
}

void Nubbo::setLastRepairPoint(float x, float y) {
    // x is kept relative to the hero's running position. A point at or below the pit is lifted
    // clear of it: with a pit level of 50, a y of 30 becomes 54, while 60 stays.
    fate_.lastRepairPoint = {x - getRunningX(), y <= pitLevel() ? pitLevel() + kClearOfPitPixels : y};
    // Score and rubies are saved together with the place, so a repair takes back whatever was
    // collected after it.
    fate_.savedHaul = haul_;
}

bool Nubbo::isRepairAvailable() const {
    return world_.scene->isBossScene() || fate_.lastRepairPoint.x != 0;
}

void Nubbo::repairNubbo() {
    // With neither coordinate above zero there is no checkpoint to return to, so the stage starts
    // over.
    if (fate_.lastRepairPoint.x <= 0 && fate_.lastRepairPoint.y <= 0) return world_.scene->restartPlaying();

    // The item layer shows rubies only while the hero has room for them, so they go back before it refills.
    haul_ = fate_.savedHaul;
    // The camera must be in place before playRepairEffect, which reads its height. The layers are
    // released last, when the hero stands ready.
    moveLayersToRepairPoint();
    resetNubbo(Reset::FromCheckpoint);
    moveCameraWithNubbo();
    playRepairEffect(fate_.lastRepairPoint.y);
    stopLayers(false);
}

// A hand sets the hero down, and holds it until the start.
void Nubbo::playRepairEffect(float y) {
    ScaledSprite* body = look_.bodySprite;
    // The body starts higher by the camera's height and the window origin, then descends to y.
    // With the camera at 100, an origin of 0 and y at 60, it starts at 160 and moves by -100.
    body->setY(world_.cameraLayer->getCamera().y + designToWindow(Vec2{}).y + y);
    const Vec2 descent{0, y - body->getY()};
    body->run(easeBackOut(CCMoveByInPixels::actionWithDuration(kHandSeconds, descent)));

    for (int number = 1; const int z : kHandZs) {
        auto* hand =
            world_.cameraLayer->addChild(ScaledSprite::NormalSpriteWithSpriteFrameName(handFrame(number++)), z);
        hand->setPosition(body->getPosition() + kHandOffset * posScale());
        // The same distance, time and easing as the body's, so hand and hero come down together.
        hand->run(easeBackOut(CCMoveByInPixels::actionWithDuration(kHandSeconds, descent)));
        fate_.repairHands.push_back(hand);
    }
}

void Nubbo::removeRepairEffect() {
    // The list is emptied first, so a repeated call has no hands left to move.
    for (int index = 0; ScaledSprite * hand : std::exchange(fate_.repairHands, {})) {
        // Gives the three hands the frames 00, 02 and 04. Each then rises by its own height and
        // removes itself.
        hand->setFrame(handFrame(2 * index++));
        hand->run(sequence(CCMoveByInPixels::actionWithDuration(kHandSeconds, {0, hand->getScaledSize().height}),
                           removeSelf()));
    }
}

void Nubbo::endNubbo() {
    if (playingState_ == NUBBO_STATE_ENDING) return;
    // Besides stopping a second ending, this state makes canBeHurt false and checkPit return
    // early, so the hero can't die after the goal.
    playingState_ = NUBBO_STATE_ENDING;
    if (world_.uiLayer) world_.uiLayer->setMenuEnabled(false);
    changeItemState(ITEM_STATE_NORMAL);
    world_.scene->clearBoss();
    playSound(soundKey::ending_cheers);
    schedule(&Nubbo::makeEndingCandy, kFireworksSeconds);
}

void Nubbo::makeEndingCandy() {
    // The count is compared before it goes up, so the fourth call makes the fade layer, and only
    // that one. Fireworks continue while it darkens.
    if (fate_.endingCandyCount++ == kFireworksBeforeFade) makeFadeLayer();

    const auto x = lrand48() % static_cast<int>(kDesignSize.width);
    // Keeps the fireworks in the upper part: for a design height of 640, y runs from 200 to 639.
    const auto y = kLowestFireworks + lrand48() % (static_cast<int>(kDesignSize.height) - kLowestFireworks);
    // An empty sprite that only marks the place for makeParticles; it is never added to the scene
    // here.
    const Ref<ScaledSprite> place = ScaledSprite::NormalSpriteWithEmpty();
    place->setScaledPositionInPixels({static_cast<float>(x), static_cast<float>(y)});
    for (int type = PARTICLE_CLEAR_0; type <= PARTICLE_CLEAR_5; ++type) makeParticles(type, false, place.get());
    playSound(soundKey::ending_fireworks);
}

void Nubbo::makeFadeLayer() {
    ColorLayer* fade = world_.scene->addChild(make<ColorLayer>(Rgba{0, 0, 0, 0}), 0, TAG_FADE_LAYER);
    // The layer starts fully transparent, and the stage is cleared only once the fade is complete.
    fade->run(sequence(fadeIn(kFadeSeconds), call([this] { clearPlayingCaller(); })));
}

void Nubbo::clearPlayingCaller() {
    // Stops the repeating fireworks before the scene is told to clear the stage.
    unschedule(&Nubbo::makeEndingCandy);
    world_.scene->clearPlaying();
}

}  // namespace nubbo
