/*
 * Takes a cut scene from reading its script to starting the next screen. Initialize stores the
 * state and chapter first, because the scene index and the later choice of screen depend on them,
 * and builds the layers only if that scene has lines. A null backLayer_ therefore means there is
 * nothing to show, and onTransitionFinished then moves on by itself. The skip button ends in
 * goToNextScreen too, where hasEnded_ lets only the first call through.
 */
#include "Menu/CutScene/CutScene.h"

#include <utility>

#include "App/Analytics.h"
#include "App/GameManager.h"
#include "App/Loading/Sheets.h"
#include "App/PlatformHelper.h"
#include "Core/Report.h"
#include "DataModule/Inventory/ZoInventoryWrapper.h"
#include "DataModule/ZoDataManager.h"
#include "Files/Files.h"
#include "Menu/CutScene/CutBackLayer.h"
#include "Menu/CutScene/CutPage.h"
#include "Menu/CutScene/CutScriptLayer.h"
#include "Menu/Select/SelectScene.h"
#include "Play/PlayManager/PlayManager.h"

namespace nubbo {
namespace {

enum ZOrder { kBehindPageZ = -1, kPageZ, kFrameZ, kScriptZ, kSkipZ };

constexpr Vec2 kSkipPosition{912, 590};

std::string getScriptPath() {
    return GameManager::get()->getTextFileName("CutScene/Script.json");
}

}  // namespace

void CutScene::Initialize(SceneState state) {
    cutSceneType_ = state;
    chapter_ = PlayManager::get()->getCurrentChapterID();
    // The order matters: checkHasLines looks into scenes_, which loadScriptFile fills. On failure
    // no widget exists yet, so backLayer_, scriptLayer_ and skipMenu_ stay null.
    if (!loadScriptFile() || !checkHasLines(getCutSceneIndex(state, chapter_))) return;

    Analytics::trackPageview("cutscene_pageview");
    addSheet("CutScene/profile_ui.plist");

    addBackground("CutScene/cut_bg.png", kBehindPageZ);
    backLayer_ = addChild(make<CutBackLayer>(), kPageZ);
    backLayer_->Initialize(this);
    addPicture("CutScene/cut_front.png", kDesignCentre, kFrameZ);
    scriptLayer_ = addChild(make<CutScriptLayer>(), kScriptZ);
    scriptLayer_->Initialize(this);

    skipMenu_ = addButton(
        {"profile_skip.png", "profile_skip_on.png"}, kSkipPosition, [this] { skipMenuSelector(); }, kSkipZ);
    // Hidden until CutScriptLayer::changeScript shows it with a line. No line may be shown before
    // this point, since setSkipMenuVisible uses skipMenu_ unchecked.
    skipMenu_->setVisible(false);
    PlatformHelper::hideADBanner(false);
}

bool CutScene::loadScriptFile() {
    const int wornSkinID = ZoDataManager::get()->getInventoryWrapper()->getEquipSkinItemID();
    // An unreadable file goes through the parser as empty text, so both kinds of failure are
    // handled in one place below.
    auto scenes = parseCutScenes(readTextFile(getScriptPath()).value_or(""), wornSkinID);
    if (!scenes) {
        scenes_.clear();
        reportMissing("script", getScriptPath());
        return false;
    }
    scenes_ = std::move(*scenes);
    return true;
}

const CutSceneData* CutScene::getSceneData(int index) const {
    // The pointer leads into scenes_ and is good only until loadScriptFile replaces them. With 3
    // scenes, 0 to 2 give a scene, and -1 and 3 give null.
    return index >= 0 && index < getSceneCount() ? &scenes_[index] : nullptr;
}

bool CutScene::checkHasLines(int index) const {
    const CutSceneData* scene = getSceneData(index);
    if (scene && !scene->scripts.empty()) return true;
    reportMissing("script", getScriptPath() + ", scene " + std::to_string(index));
    return false;
}

void CutScene::setSkipMenuVisible(bool visible) {
    skipMenu_->setVisible(visible);
}

void CutScene::onTransitionFinished() {
    // Initialize does not leave by itself when it finds no lines; the change of screen waits until
    // the transition into this one is over.
    if (!backLayer_) goToNextScreen();
}

void CutScene::skipMenuSelector() {
    if (hasEnded_) return;
    Analytics::trackEvent("cut_skip");
    goToNextScreen();
}

void CutScene::goToNextScreen() {
    if (std::exchange(hasEnded_, true)) return;
    // The scene runs on while it fades away, but the caches are emptied at once.
    if (backLayer_) backLayer_->halt();

    GameManager* game = GameManager::get();
    if (cutSceneType_ == SCENE_CUT_CHAPTER_OPENING) {
        game->startScreen(SCENE_NORMAL_STAGE, true);
    } else if (cutSceneType_ == SCENE_CUT_BEFORE_BOSS) {
        if (isBossStage(bossStageOf(chapter_))) game->startScreen(bossStageOf(chapter_), false);
    } else {
        SelectScene::setIsBossClear(true);
        game->backScreen();
    }
}

}  // namespace nubbo
