#include "DataModule/Achievements/AchieveQueue.h"

#include "Actions/Actions.h"
#include "App/Logger.h"
#include "DataModule/Achievements/AchieveBanner.h"
#include "Scene/Director.h"

namespace nubbo {
namespace {

/// A banner that loses its scene sooner than this is shown again in the next.
constexpr float kSecondsToRead = 1.25f;

/// From a tenth of its size to a quarter too large, back, a rest, and away.
Ref<Action> popUpAndVanish() {
    return sequence(scaleBy(0.15f, 12.5f), scaleBy(0.1f, 0.8f), delay(2), scaleBy(0.2f, 0.0f));
}

}  // namespace

void AchieveQueue::reserveAchievePopup(const ZoAchieve& achievement) {
    waiting_.push_back(achievement);
    Logger::log("RESERVE - queSize", static_cast<int>(waiting_.size()));
    if (waiting_.size() > 1) return;

    Logger::log("START SHOW", achievement.id);
    enterStage();
    scheduleUpdate();
    showAchievePopup();
}

void AchieveQueue::clear() {
    dropBanner();
    waiting_.clear();
    cleanUp();
    if (isOnStage()) leaveStage();
}

void AchieveQueue::update(float seconds) {
    if (banner_ && banner_->isOnStage())
        secondsShown_ += seconds;
    else if (secondsShown_ >= kSecondsToRead)
        showNextAchievePopup();
    else
        showAchievePopup();
}

void AchieveQueue::dropBanner() {
    if (banner_) banner_->removeFromParent();
    banner_ = nullptr;
    secondsShown_ = 0;
}

void AchieveQueue::showAchievePopup() {
    dropBanner();
    // A fade is a scene too, but one that would take the banner away at once.
    if (Director::get().isInTransition()) return;

    Logger::log("SHOW - queSize", static_cast<int>(waiting_.size()));
    Scene* scene = Director::get().getRunningScene();
    if (!scene || waiting_.empty()) return clear();

    banner_ = makeAchievePopup(scene, waiting_.front());
    banner_->setScale(banner_->getScale() * 0.1f);
    banner_->run(sequence(popUpAndVanish(), call([this] { showNextAchievePopup(); })));
}

void AchieveQueue::showNextAchievePopup() {
    waiting_.pop_front();
    if (waiting_.empty()) return clear();
    showAchievePopup();
}

}  // namespace nubbo
