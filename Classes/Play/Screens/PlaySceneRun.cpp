/*
 * Moves a stage run between its ready, playing, paused and stopped states, keeping the hero, the
 * one-second clock, the sound and the HUD in step. A run goes from readyPlaying to startPlaying,
 * may be paused and resumed, and ends in stopPlaying or clearPlaying, which share endRun.
 * restartPlaying and repairPlaying lead back to ready, the first with its counters at zero, the
 * second keeping the elapsed time. Deaths, repairs and seconds played also feed achievements.
 */
#include "App/SoundManager.h"
#include "DataModule/Achievements/AchievementId.h"
#include "DataModule/Progress/ZoChapterWrapper.h"
#include "DataModule/ZoDataManager.h"
#include "Play/Hero/Nubbo.h"
#include "Play/Screens/PlayScene.h"
#include "Play/UI/UILayer.h"

namespace nubbo {
namespace {

struct LongFight {
    sceneType boss;
    int seconds;
    AchievementId achievement;
};
constexpr LongFight kLongFights[] = {
    {SCENE_TYPE_BOSS1, 180, ACHIEVE_BOSS1_LONG},
    {SCENE_TYPE_BOSS2, 180, ACHIEVE_BOSS2_LONG},
    {SCENE_TYPE_BOSS4, 300, ACHIEVE_BOSS4_LONG},
    {SCENE_TYPE_BOSS5, 600, ACHIEVE_BOSS5_LONG},
};

constexpr std::pair<int, AchievementId> kTotalDeaths[] = {{100, ACHIEVE_DEATHS_100}, {500, ACHIEVE_DEATHS_500}};
constexpr int kManyRepairs = 10;

}  // namespace

void PlayScene::readyPlaying(bool reset) {
    playState_ = PLAY_STATE_READY;
    if (uiLayer_) uiLayer_->playStartEffect(reset);
}

// The hero starts the layers only while the scene is playing, so here and on resuming the state changes first.
void PlayScene::startPlaying(bool /*reset*/) {
    SoundManager::get()->playBackgroundMusic(isBossScene() ? musicKey::boss_stage_bgm : musicKey::normal_stage_bgm);
    startClock();
    playState_ = PLAY_STATE_PLAYING;
    hero_->startNubbo();
    enableHud(true);
}

void PlayScene::pausePlaying(bool withPopup) {
    // Both the scene and the hero must be playing, so a second pause neither stops the clock again
    // nor opens another popup. Sound effects are paused in either case.
    if (playState_ == PLAY_STATE_PLAYING && hero_->getNubboPlayingState() == NUBBO_STATE_PLAYING) {
        stopClock();
        playState_ = PLAY_STATE_PAUSED;
        hero_->pauseNubbo();
        enableHud(false);
        if (withPopup) {
            if (uiLayer_) uiLayer_->pauseItems();
            showPausePopup();
        }
    }
    SoundManager::get()->pauseAllSoundEffect();
}

void PlayScene::showTutorial(int card) {
    pausePlaying(false);
    showTutorialCard(card);
}

void PlayScene::resumePlaying() {
    SoundManager::get()->resumeAllSoundEffect();
    SoundManager::get()->resumeBackgroundMusic();
    startClock();
    playState_ = PLAY_STATE_PLAYING;
    hero_->resumeNubbo();
    if (!uiLayer_) return;
    uiLayer_->setMenuEnabled(true);
    uiLayer_->resumeItems();
    uiLayer_->removeGoalPanel();
}

void PlayScene::stopPlaying() {
    endRun();
    showGameOverPopup();
    SoundManager::get()->stopAllSoundEffect();
}

void PlayScene::clearPlaying() {
    SoundManager::get()->stopAllSoundEffect();
    endRun();
    showClearPopup();
}

void PlayScene::endRun() {
    SoundManager::get()->stopBackgroundMusic(false);
    stopClock();
    // Once the state is stopped, pausePlaying skips its pause branch, so it cannot put a pause
    // popup over the result popup.
    playState_ = PLAY_STATE_STOPPED;
    hero_->stopNubbo(true);
    enableHud(false);
}

void PlayScene::restartPlaying() {
    playState_ = PLAY_STATE_READY;
    if (streamer_) {
        readMapFile(true);
        readMapFile(false);
    }
    SoundManager::get()->stopBackgroundMusic(false);
    // Both counters describe a single run: a restart clears them here, while a repair carries them
    // on.
    repairCount_ = 0;
    elapsedSeconds_ = 0;
    stopClock();
    removeChildByTag(TAG_FADE_LAYER);
    hero_->restartNubbo();
    enableHud(true);
    readyPlaying(true);
    if (uiLayer_) uiLayer_->makeGoalPanel(nullptr);
}

void PlayScene::repairPlaying() {
    SoundManager::get()->stopBackgroundMusic(false);
    stopClock();
    hero_->repairNubbo();
    enableHud(true);
    readyPlaying(false);
    awardAchievement(ACHIEVE_FIRST_REPAIR);
    // The equality with the incremented count makes the award once per run: the tenth repair
    // matches, the eleventh does not.
    if (++repairCount_ == kManyRepairs) awardAchievement(ACHIEVE_TEN_REPAIRS_IN_A_RUN);
    if (uiLayer_) uiLayer_->removeGoalPanel();
}

void PlayScene::increaseDeathCount() {
    ZoStage* record = getStageRecord();
    if (!record) return;
    record->increaseDeathCount();
    const int total = ZoDataManager::get()->getChapterWrapper()->getTotalDeathCount();
    for (const auto& [deaths, achievement] : kTotalDeaths) {
        // The total must match exactly: 100 deaths give the first award, 101 give none, and 500
        // give the second.
        if (total == deaths) awardAchievement(achievement);
    }
}

void PlayScene::updateTimeLabel() {
    ++elapsedSeconds_;
    for (const LongFight& fight : kLongFights) {
        // Ticks count only while the clock runs, so paused time does not bring the award closer.
        // For the first boss the test holds from the 180th tick on.
        if (sceneType_ == fight.boss && elapsedSeconds_ >= fight.seconds) awardAchievement(fight.achievement);
    }
}

void PlayScene::startClock() {
    // Unscheduling first keeps one tick per second at most, even if a run is started or resumed
    // while the clock is already running.
    stopClock();
    schedule(&PlayScene::updateTimeLabel, 1);
}

void PlayScene::stopClock() {
    unschedule(&PlayScene::updateTimeLabel);
}

void PlayScene::enableHud(bool enabled) {
    if (uiLayer_) uiLayer_->setMenuEnabled(enabled);
}

}  // namespace nubbo
