/*
 * Draws one of three looks for a loading, chosen from the scene's state when Initialize runs. Only
 * the tip look has a progress bar, which LoadingScene moves through setProgress as its requests
 * report. For a played stage showTouchPrompt then replaces the bar, and the next touch calls back
 * into the scene to finish. The scene must outlive its use here, since the layer holds a plain
 * pointer to it.
 */
#include "App/Loading/LoadingLayer.h"

#include <utility>

#include "App/GameManager.h"
#include "App/Loading/LoadingScene.h"
#include "App/Loading/Sheets.h"
#include "App/PlatformHelper.h"
#include "Architect/Widgets/ProgressBar.h"
#include "Graphics/Animation.h"
#include "Play/PlayManager/PlayManager.h"

namespace nubbo {
namespace {

constexpr char kTipSheet[] = "Tip/Tip_ui.plist";
constexpr char kBackground[] = "Tip/loading_bg.png";
constexpr char kWall[] = "Tip/loading_wall.png";

constexpr Size kTipBox{688, 86};
constexpr float kTipFontSize = 27;
constexpr float kBossTipFontSize = 24;

// The tip's picture lies under the front picture, and the text and the bar lie above both.
enum TipZ { kTipPictureZ = 1, kTipFrontZ, kTipTextZ, kBarZ };

}  // namespace

void LoadingLayer::Initialize(LoadingScene* scene) {
    scene_ = scene;
    setTouchEnabled(true);

    const SceneState state = scene->getState();
    // Until the first run is done, the title's loading keeps the picture that the boot loading
    // showed.
    if (state == SCENE_BOOT || (state == SCENE_MAIN && !GameManager::get()->getFirstRunDone())) {
        showBootLook();
    } else if (isPlayedStage(state)) {
        showTipLook(isBossStage(state));
    } else {
        showShortLook();
    }
}

void LoadingLayer::showBootLook() {
    PlatformHelper::hideADBanner(false);
    addBackground(kBootBackground);
    addPicture(kBootFront, kDesignCentre);
    if (GameManager::get()->isKorean()) addPicture("Main_loading_grade.png", kDesignCentre);
}

void LoadingLayer::showShortLook() {
    addSheet("Tip/loading_short_ui.plist");
    addBackground(kBackground);
    addSprite("loading_short_front.png", {489, 344});
    addAnimation(makeAnimation("loading_short_%02d.png", 7, 0.1f), {480, 245});
    PlatformHelper::showADBanner();
}

// The tip may be null for a chapter, and the look then has its background, front and bar but no
// tip picture or text.
void LoadingLayer::showTipLook(bool boss) {
    PlatformHelper::hideADBanner(false);
    const std::string background = boss ? "Tip/boss_tip_bg.png" : kBackground;
    const std::string front = boss ? "Tip/boss_tip_front.png" : "Tip/loading_front.png";
    const int chapter = PlayManager::get()->getCurrentChapterID();
    const tipObject* tip = boss ? GameManager::get()->getBossTip(chapter) : GameManager::get()->getTip(chapter);

    // The look's pictures decode side by side; each load below takes its own.
    prepareSheet(kTipSheet);
    prepareSystemSheet();
    preparePicture(background);
    if (!boss) preparePicture(kWall);
    preparePicture(front);
    if (tip) preparePicture(tip->image);

    // Both sheets go in before the bar is made, which names its pictures without a path.
    addSheet(kTipSheet);
    ensureSystemSheet();
    progressBarBack_ = addSprite("Progress_bar_back.png", {480, 65}, kBarZ);
    progressBar_ = addChild(make<ProgressBar>("Progress_bar.png"), kBarZ);
    progressBar_->setScaledPositionInPixels({268, 65});

    addBackground(background);
    if (!boss) addPicture(kWall, kDesignCentre);
    addPicture(front, kDesignCentre, kTipFrontZ);
    if (tip) {
        addPicture(tip->image, kDesignCentre, kTipPictureZ);
        addText(tip->text, {480, 133}, {.size = boss ? kBossTipFontSize : kTipFontSize, .box = kTipBox}, kTipTextZ);
    }
}

void LoadingLayer::setProgress(float fraction) {
    // The bar's pointer stays null in the boot and short looks.
    if (progressBar_) progressBar_->setFraction(fraction);
}

void LoadingLayer::prepareTouchPrompt() {
    prepareSheet(kTipSheet);
}

// Needs the tip look, because the bar's pointers are used unchecked. LoadingScene keeps to this by
// calling it only for played stages, the states that get that look.
void LoadingLayer::showTouchPrompt() {
    addSheet(kTipSheet);
    progressBarBack_->setVisible(false);
    progressBar_->setVisible(false);
    addAnimation(makeAnimation("Touch_%02d.png", 25, 0.05f), {480, 66}, kBarZ);
    // The prompt's frames keep their texture while it shows. Left in the caches, it would stay through the stage.
    removeSheet(kTipSheet);
    ready_ = true;
}

void LoadingLayer::onTouchesBegan(Touches) {
    // Clearing the flag in the same step lets one touch finish the loading and makes later ones do
    // nothing. Touches before the prompt find it false.
    if (std::exchange(ready_, false)) scene_->finishLoading();
}

}  // namespace nubbo
