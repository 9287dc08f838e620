// The show that presents a result: the hero, the stamp, the count, the rubies, the stars and the finale.
#include "App/SoundManager.h"
#include "Core/Format.h"
#include "DataModule/Achievements/AchievementId.h"
#include "DataModule/Progress/ZoChapterWrapper.h"
#include "Play/UI/Popups/ClearLayer.h"
#include "Play/UI/Popups/StarBar.h"

namespace nubbo {
namespace {

/// Between two acts.
constexpr float kBeat = 0.3f;
constexpr float kShake = 12;
constexpr int kStampZ = 4;
constexpr int kStarsZ = 5;
/// Over the star bar; the bursts of the stars that were won outlast it.
constexpr int kWonStarZ = 7;
constexpr int kPerfectStarZ = 8;
constexpr int kFinaleZ = 9;

/// Only the highest that the player has reached is given.
constexpr std::pair<int, AchievementId> kStarAchievements[] = {
    {249, ACHIEVE_STARS_249}, {150, ACHIEVE_STARS_150}, {101, ACHIEVE_STARS_101},
    {65, ACHIEVE_STARS_65},   {30, ACHIEVE_STARS_30},   {5, ACHIEVE_STARS_5},
};

}  // namespace

void ClearLayer::onTransitionFinished() {
    enableTargetedTouches(0, Swallow::No);
    // The buttons stay off through the whole show, until the tap in onTouchBegan that puts the
    // star frame away.
    setMenuEnabled(false);
    playSound(soundKey::system_credit);
    // The acts are chained by callbacks: the glow starts when the hero is at its largest, and the
    // stamp is timed from the glow's own largest moment.
    popUp(hero_, [this] { popUp(glow_, [this] { scheduleOnce(&ClearLayer::stampClear, kBeat); }); });
}

void ClearLayer::popUp(Node* node, std::function<void()> atLargest) {
    node->setVisible(true);
    // A node at scale 1 starts at 0.1, swells to 1.25 and settles at 1, since 0.1 times 12.5 times
    // 0.8 is 1. The callback runs between the two scalings.
    node->setScale(node->getScale() * 0.1f);
    node->run(sequence(scaleBy(0.2f, 12.5f), call(std::move(atLargest)), scaleBy(0.2f, 0.8f)));
}

void ClearLayer::stampClear() {
    ScaledSprite* stamp = addSprite("Clear.png", {261, 478}, kStampZ);
    // From here two tracks run side by side: the score counts up while the rubies are stamped one
    // after another.
    stamp->run(sequence(stampDown(stamp, 5, kShake), call([this] { schedule(&ClearLayer::countUp, 0.01f); }),
                        delay(kBeat), call([this] { stampRuby(0); })));
}

void ClearLayer::countUp() {
    if (shownScore_ >= result_.score) return finishCounting();
    resultLabel_->setText(format("%06d", shownScore_++));
}

void ClearLayer::stampRuby(int index) {
    // Each ruby starts the next, and the index one past the last leads on to the stars. Three
    // rubies land at x 594, 634 and 674; with none, the stars follow directly.
    if (index == result_.rubies) {
        // A long score may still be counting here, so it is cut short before the stars appear.
        finishCounting();
        return scheduleOnce(&ClearLayer::showStars, kBeat);
    }
    ScaledSprite* ruby = addSprite("Ruby_record.png", {594.0f + 40.0f * static_cast<float>(index), 388}, index + 1);
    ruby->run(sequence(stampDown(ruby, 8, kShake), call([] { playSound(soundKey::clear_ruby); }), delay(kBeat),
                       call([this, index] { stampRuby(index + 1); })));
}

void ClearLayer::finishCounting() {
    // A tap, the full count and the last ruby all end up here. Only the first finds the count
    // still scheduled, so the bonus floats up once.
    if (!isScheduled(&ClearLayer::countUp)) return;
    unschedule(&ClearLayer::countUp);
    SoundManager::get()->stopSoundEffect(soundKey::system_credit);
    if (result_.skinBonus > 0) floatUp(addSprite("", {659, 457}), "ANIM_CLEAR_SKIN_BONUS", 0.5f, 43);
    // A score of 1200 with a bonus of 50 ends as 001250.
    resultLabel_->setText(format("%06d", result_.score + result_.skinBonus));
}

void ClearLayer::showStars() {
    stars_ = addChild(make<StarBar>(result_.grade, *this, kWonStarZ, [this] { onStarsFull(); }), kStarsZ);
}

void ClearLayer::onStarsFull() {
    if (result_.grade >= kPerfectGrade) {
        starFrameParts_.push_back(addAnimation("ANIM_PERFECT_STAR", {480, 333}, kPerfectStarZ));
    }
    scheduleOnce(&ClearLayer::playFinale, 0.2f);
}

void ClearLayer::playFinale() {
    if (result_.newRecord) starFrameParts_.push_back(addAnimation("ANIM_NEW_STAR", {480, 436}, kFinaleZ));
    if (result_.grade >= kPerfectGrade) {
        ScaledSprite* stamp = addSprite("Perfect.png", {621, 232}, kFinaleZ);
        starFrameParts_.push_back(stamp);
        stamp->run(stampDown(stamp, 5, kShake));
        playSound(soundKey::clear_perfect);
    }
    requestDailyCoin();
    // From now on a tap closes the star frame instead of skipping the star bar.
    finaleDone_ = true;

    // The total is in half stars, so 101 halves count as 50 whole stars. The table runs downwards
    // and the first match returns: 50 stars give the award for 30.
    const int stars = progress().getTotalStarCount() / 2;
    for (const auto& [needed, achievement] : kStarAchievements) {
        if (stars >= needed) return awardAchievement(achievement);
    }
}

// A tap hurries whichever act is on, and the last one puts the star frame away; the stars that were won stay.
bool ClearLayer::onTouchBegan(const Touch&) {
    if (isScheduled(&ClearLayer::countUp)) {
        finishCounting();
        return true;
    }
    // Without a star bar there is nothing to hurry: either it has not come yet, or an earlier tap
    // has removed it.
    if (!stars_) return false;
    if (!finaleDone_) return stars_->skip();
    removeChild(std::exchange(stars_, nullptr));
    for (Node* part : std::exchange(starFrameParts_, {})) removeChild(part);
    setMenuEnabled(true);
    return true;
}

void ClearLayer::onExit() {
    // The layer may go while the score is still counting, before finishCounting has stopped this
    // sound.
    SoundManager::get()->stopSoundEffect(soundKey::system_credit);
}

}  // namespace nubbo
