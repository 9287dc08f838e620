#include <utility>

#include "App/GameManager.h"
#include "App/Loading/FailureScene.h"
#include "App/Loading/LoadingScene.h"
#include "App/Loading/UnreadableSavesScene.h"
#include "App/Logger.h"
#include "App/SceneFactories.h"
#include "App/SoundManager.h"
#include "Core/Report.h"
#include "DataModule/Archive/PackFiles.h"
#include "DataModule/Files/ZoFileUtils.h"
#include "DataModule/ZoDataManager.h"
#include "Network/ZoNetworkManager.h"
#include "Play/PlayManager/ParticleManager/ParticleManager.h"
#include "Play/PlayManager/PlayManager.h"
#include "Play/Screens/PlayScene.h"
#include "Scene/Director.h"
#include "Scene/FadeTransition.h"
#include "Shop/ShopScene.h"

namespace nubbo {
namespace {

constexpr float kFadeSeconds = 1;

void replaceScene(Ref<Scene> scene, bool fade) {
    if (fade) scene = make<FadeTransition>(kFadeSeconds, scene);
    Director::get().replaceScene(scene);
}

/// The screen being left stays on show until the next frame, and anything of it that still ran would look its
/// animations and frames up in the caches that are about to be emptied. The director stops it then anyway.
void stopLeavingScreen() {
    Scene* leaving = Director::get().getRunningScene();
    if (!leaving) return;
    leaving->cleanUp();
    if (const auto* fade = dynamic_cast<FadeTransition*>(leaving); fade && fade->getNextScene()) {
        fade->getNextScene()->cleanUp();
    }
}

/// Runs when no scene is left that could still use a manager.
void purgeManagers() {
    ZoDataManager::purge(true);
    ZoNetworkManager::purge();
    PlayManager::purgePlayManager();
    ParticleManager::purgeParticleManager();
    ShopScene::forgetEnterWishes();
    releaseKeptObjects();

    SoundManager::get()->stopAllSoundEffect();
    ZoFileUtils::forgetPrivateKey();
    GameManager::purge();
}

}  // namespace

void GameManager::startGame() {
    history_ = {};
    showLoading(SCENE_BOOT, false);
}

void GameManager::startScreen(SceneState state, bool force) {
    if (state == SCENE_BOOT || (!force && state == history_.top())) return;
    history_.push(state);
    startScreenWithCurrentState();
}

void GameManager::replaceScreen(SceneState state) {
    if (state == SCENE_BOOT) return;
    history_.replaceTop(state);
    startScreenWithCurrentState();
}

void GameManager::backScreen() {
    if (!Director::get().getRunningScene()) return;

    stopLeavingScreen();
    LoadingScene::purgeCaches();
    history_.pop();
    if (history_.top() == SCENE_BOOT) {
        finishGame();
    } else {
        startScreenWithCurrentState();
    }
}

void GameManager::startScreenWithCurrentState() {
    const std::optional<SceneState> passed = history_.dropPassedScreen();
    if (isCutScene(history_.top())) {
        showScreen(history_.top(), true);
    } else {
        showLoading(history_.top(), passed && isCutScene(*passed));
    }
}

void GameManager::startScreenFromLoading(SceneState state) {
    Logger::log("startScreenFromLoading", sceneStateName(state));
    // A stage starts its own music when the play begins.
    SoundManager* sound = SoundManager::get();
    if (isPlayedStage(state)) sound->stopBackgroundMusic(true);

    showScreen(state, state == SCENE_CREDIT);

    if (state == SCENE_MAIN && screen_) {
        sound->stopBackgroundMusic(true);
        sound->playBackgroundMusic(musicKey::main_bgm);
    }
}

void GameManager::showLoading(SceneState state, bool fade) {
    if (waitingForSaves_) return;
    screen_ = nullptr;
    saveAlert_.setScreen(nullptr);
    // The loading scene empties the caches as it is made.
    stopLeavingScreen();
    const Ref<LoadingScene> loading = LoadingScene::node();
    loading->Initialize(state);
    replaceScene(loading, fade);
}

void GameManager::showScreen(SceneState state, bool fade) {
    if (waitingForSaves_) return;
    const Ref<Scene> scene = makeScene(state);
    screen_ = scene;
    saveAlert_.setScreen(scene.get());
    if (scene) {
        replaceScene(scene, fade);
    } else {
        abandonScreen(std::string(sceneStateName(state)));
    }
}

void GameManager::abandonScreen(const std::string& missing) {
    if (waitingForSaves_) return;
    const std::string report = "cannot show " + std::string(sceneStateName(history_.top())) + ": missing " + missing;
    log(report);
    screen_ = nullptr;
    saveAlert_.setScreen(nullptr);
    replaceScene(make<FailureScene>(missing, report), false);
}

void GameManager::stopForUnreadableSaves(const std::string& archive) {
    const std::string report = "cannot read the saved game (" + std::string(kDataDir) + "/" + archive + ")";
    log(report);
    if (unreadSavesReport_.empty()) unreadSavesReport_ = report;
    // A try that fails again leaves its message on show.
    if (std::exchange(waitingForSaves_, true)) return;
    screen_ = nullptr;
    saveAlert_.setScreen(nullptr);
    stopLeavingScreen();
    // The screen that is left takes its music along; the one loaded once the saves read plays its own.
    SoundManager::get()->stopBackgroundMusic(true);
    replaceScene(make<UnreadableSavesScene>(), false);
}

bool GameManager::readSavesAgain() {
    if (!ZoDataManager::exists()) return false;
    // Those that fail again name themselves as they are read.
    unreadSavesReport_.clear();
    if (!ZoDataManager::get()->readUnreadDocumentsAgain()) return false;
    waitingForSaves_ = false;
    // The boot may have taken a new player's options for the player's.
    SoundManager::get()->preLoad();
    // Loaded afresh, the screen does all that it would have done with the player's documents: the title checks the
    // player's skins, for one.
    startScreenWithCurrentState();
    return true;
}

bool GameManager::isScreenShowing() const {
    return screen_ && screen_.get() == Director::get().getRunningScene();
}

void GameManager::pauseGame() {
    if (!isPlayedStage(history_.top()) || !isScreenShowing()) return;
    if (auto* stage = dynamic_cast<PlayScene*>(screen_.get())) stage->pausePlaying(true);
}

void GameManager::finishGame() {
    // What fails to save from here on can no longer be shown.
    saveAlert_.setScreen(nullptr);
    // Closed while the player's saves cannot be read, the game has not been played from them: the shell tells why.
    if (waitingForSaves_) platform().fatalError = unreadSavesReport_;
    if (!std::exchange(finishing_, true)) Director::get().end(purgeManagers);
}

}  // namespace nubbo
