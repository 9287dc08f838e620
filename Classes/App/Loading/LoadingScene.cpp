/*
 * Runs the loading of one screen, from the look to the start of the screen itself. After the
 * transition and a short delay, the steps for the state are issued; sheets and animation loaders
 * count as pending requests and report to onMainLoadingThreadDone. When the last has reported, the
 * sheets' frames are added, and the screen starts, waits for a tap or is abandoned with the first
 * missing file. The boot state leaves this path early and starts the title. Callbacks hold the
 * scene weakly, and isWanted is asked again before the screen is changed after a wait.
 */
#include "App/Loading/LoadingScene.h"

#include <cstdlib>

#include "App/GameManager.h"
#include "App/Loading/AnimCaheLoader.h"
#include "App/Loading/LoadingLayer.h"
#include "App/Loading/Sheets.h"
#include "App/SoundManager.h"
#include "Core/Clock.h"
#include "DataModule/Progress/ZoChapterWrapper.h"
#include "DataModule/ZoDataManager.h"
#include "Files/PropertyList.h"
#include "Graphics/AnimationCache.h"
#include "Graphics/SpriteFrameCache.h"
#include "Graphics/TextureCache.h"
#include "Play/PlayManager/ParticleManager/ParticleManager.h"
#include "Play/PlayManager/PlayManager.h"
#include "Text/Fonts.h"

namespace nubbo {
namespace {

// Lets the look reach the screen before the work begins.
constexpr float kStartDelay = 0.1f;

void bootGame() {
    PlayManager::get()->preLoad();
    ZoDataManager::get();
    SoundManager::get()->preLoad();
    GameManager::get()->startScreen(SCENE_MAIN, true);
}

/// Endless mode takes the look of any chapter that the player has opened.
void pickEndlessChapter() {
    srand48(static_cast<long>(currentSeconds()));
    // The remainder picks an index from 0 to unlocked - 1: with 3 chapters open it is 0, 1 or 2.
    // With none open chapter 0 is used, which also avoids a division by zero.
    const int unlocked = ZoDataManager::get()->getChapterWrapper()->getChapterUnLockSize();
    PlayManager::get()->setCurrentChapterID(unlocked > 0 ? static_cast<int>(lrand48() % unlocked) : 0);
}

}  // namespace

void LoadingScene::Initialize(SceneState state) {
    state_ = state;
    layer_ = addChild(LoadingLayer::node());
    layer_->Initialize(this);
    // Comes after the look is built, whose nodes keep their textures, and before any request,
    // whose results it would throw away.
    purgeCaches();
    // It is added again once the scene is in, and decodes meanwhile.
    prepareSystemSheet();
}

void LoadingScene::purgeCaches() {
    purgeFontCaches();
    AnimationCache::get().removeAll();
    SpriteFrameCache::get().removeAll();
    TextureCache::get().removeAll();
    PropertyList::forgetLoadsAhead();
}

void LoadingScene::onTransitionFinished() {
    scheduleOnce(&LoadingScene::loadingInScheduler, kStartDelay);
}

void LoadingScene::loadingInScheduler() {
    // The game may have moved to another screen during the delay.
    if (!isWanted()) return;
    if (!ensureSystemSheet()) {
        GameManager::get()->abandonScreen(GameManager::getResourceFileName(kSystemSheet));
        return;
    }
    if (state_ == SCENE_BOOT) {
        bootGame();
        return;
    }
    // Must precede the steps, since the terrain sheet is chosen by the current chapter.
    if (state_ == SCENE_BLITZ) pickEndlessChapter();

    const PlayManager* play = PlayManager::get();
    for (const LoadingStep& step : getLoadingSteps(state_, play->getCurrentChapterID(), play->getCurrentStageID())) {
        runStep(step);
    }
    // Set only after the loop. While it is 0, a request that reports at once lowers pending_ but
    // cannot end the loading with steps still to issue. If 5 were issued and 1 has already
    // reported, the total is 4.
    total_ = pending_;
    // Behind everything else, since it shows last.
    if (isPlayedStage(state_)) LoadingLayer::prepareTouchPrompt();
    // With nothing pending, no callback is left to take this step.
    if (pending_ == 0) doMainSpriteFrameCacheLoading();
}

// The last branch takes whatever is not one of the first three types, so a new kind of step needs
// its own branch before it. Particles and sheets added at once finish inside the call and do not
// count as pending.
void LoadingScene::runStep(const LoadingStep& step) {
    if (const auto* sheet = std::get_if<load::Sheet>(&step)) {
        addMainLoadingThread(sheet->plist);
    } else if (const auto* atOnce = std::get_if<load::SheetAtOnce>(&step)) {
        if (!addSheet(atOnce->plist)) missing_ = GameManager::getResourceFileName(atOnce->plist);
    } else if (const auto* animations = std::get_if<load::Animations>(&step)) {
        runAnimCacheLoader(animations->owner, animations->options);
    } else {
        ParticleManager::get()->preLoadBeforePlay();
    }
}

void LoadingScene::addMainLoadingThread(const std::string& sheet) {
    // Counted before the request is made, in case it reports during the call.
    ++pending_;
    sheets_.push_back(sheet);
    const std::string path = sheetTexturePath(sheet);
    // The frames are added once every texture is in, from the list parsed meanwhile.
    PropertyList::loadAhead(GameManager::getResourceFileName(sheet));
    TextureCache::get().loadAsync(path, GameManager::get()->getResourcePixelFormat(path),
                                  [scene = Weak(this), path](const Texture* texture) {
                                      if (scene) scene->onMainLoadingThreadDone(texture ? "" : path);
                                  });
}

void LoadingScene::runAnimCacheLoader(AnimOwner owner, AnimOptions options) {
    ++pending_;
    make<AnimCaheLoader>()->loadAnimCache(getAnimOwnerHooks(owner), options,
                                          [scene = Weak(this)](const std::string& missing) {
                                              if (scene) scene->onMainLoadingThreadDone(missing);
                                          });
}

void LoadingScene::onMainLoadingThreadDone(const std::string& missing) {
    // The first failure is kept, as it is the one the player is told about.
    if (missing_.empty()) missing_ = missing;
    --pending_;
    if (total_ == 0) return;

    // With a total of 4 and 1 pending, the bar stands at 0.75.
    layer_->setProgress(static_cast<float>(total_ - pending_) / static_cast<float>(total_));
    if (pending_ == 0) doMainSpriteFrameCacheLoading();
}

void LoadingScene::doMainSpriteFrameCacheLoading() {
    if (!isWanted()) return;
    for (const std::string& sheet : sheets_) {
        // After a failure the remaining sheets are not added, as the screen will be abandoned
        // anyway.
        if (missing_.empty() && !addSheet(sheet)) missing_ = GameManager::getResourceFileName(sheet);
    }
    onLoadingCompelete();
}

void LoadingScene::onLoadingCompelete() {
    if (!missing_.empty()) {
        GameManager::get()->abandonScreen(missing_);
    } else if (isPlayedStage(state_)) {
        layer_->showTouchPrompt();
    } else {
        finishLoading();
    }
}

bool LoadingScene::isWaitingForTap() const {
    return layer_->isWaitingForTap();
}

void LoadingScene::finishLoading() {
    // A tap can come long after the loading ended, so the check is made once more.
    if (isWanted()) GameManager::get()->startScreenFromLoading(state_);
}

bool LoadingScene::isWanted() const {
    return isOnStage() && GameManager::get()->getCurrentSceneState() == state_;
}

}  // namespace nubbo
