/*
 * Shows the pages of a cut scene and moves through their lines tap by tap. Initialize picks the
 * page, onEnter shows its first line, and each finished tap then brings a line, a new page or the
 * close. An ordinary scene has one page; the ending runs through several and finishes with a
 * scroll and a last animation. lineCount_ and sceneIndex_ hold the place, while isClosing_ and the
 * visible fade layer hold back taps.
 */
#include "Menu/CutScene/CutBackLayer.h"

#include "App/GameManager.h"
#include "App/Loading/Sheets.h"
#include "App/Logger.h"
#include "Architect/PixelActions.h"
#include "Graphics/AnimationCache.h"
#include "Menu/CutScene/CutScene.h"
#include "Menu/CutScene/CutScriptLayer.h"
#include "Scene/ColorLayer.h"

namespace nubbo {
namespace {

// Counts up from -1, so the animation is at 0, the overlay at 1 and the fade above them all.
enum ZOrder { kBackgroundZ = -1, kAnimationZ, kOverlayZ, kFadeZ };

constexpr int kTouchPriority = 0;
constexpr float kSecondsPerFrame = 0.1f;
constexpr float kPartingSeconds = 1;

// The ending
constexpr float kPageFadeSeconds = 1.5f;

constexpr char kSurpriseFile[] = "CutScene/cut050302_layer.png";
constexpr int kPagesAfterSurprise = 2;
constexpr int kLinesWithSurprise = 2;
constexpr float kSurpriseFadeSeconds = 1;

constexpr float kScrollDistance = 384;
constexpr float kScrollSeconds = 5;
constexpr float kRestAfterScrollSeconds = 1;
constexpr char kLastAnimation[] = "CUT_SCENE_LAST_ANIMATION";
constexpr float kLastSecondsPerFrame = 0.2f;
constexpr float kLastAnimationSeconds = 1.5f;

}  // namespace

void CutBackLayer::Initialize(CutScene* scene) {
    scene_ = scene;
    if (!isCutScene(scene->getCutSceneType())) {
        // sceneData_ stays null on this path, so onEnter neither takes touches nor asks for a
        // line.
        Logger::log("CUTBACK INIT - SCENE TYPE ERROR");
        return;
    }
    // Three pages belong to a chapter: chapter 2 with the state one after the opening gives 2 * 3
    // + 1 = 7.
    sceneIndex_ = getCutSceneIndex(scene->getCutSceneType(), scene->getChapterID());
    showPage();
}

void CutBackLayer::halt() {
    setTouchEnabled(false);
    stopAllActions();
}

void CutBackLayer::onEnter() {
    if (!sceneData_) return;
    enableTargetedTouches(kTouchPriority, Swallow::No);
    showNextLine(false);
}

bool CutBackLayer::acceptsTaps() const {
    // Once isClosing_ is set it is never cleared, so the page takes no more taps. The fade blocks
    // them just until hideFadeL.
    return !isClosing_ && !(fadeLayer_ && fadeLayer_->isVisible());
}

bool CutBackLayer::onTouchBegan(const Touch&) {
    return acceptsTaps();
}

void CutBackLayer::onTouchEnded(const Touch&) {
    // A second finger may have come down before the first one turned the page.
    if (!acceptsTaps()) return;

    if (isEnding()) {
        advanceEnding();
    } else if (getLinesLeft() > 0) {
        // One line left means that the line about to be shown is the last.
        showNextLine(getLinesLeft() == 1);
    } else {
        endCutSceneWithFade();
    }
}

void CutBackLayer::showPage() {
    sceneData_ = scene_->getSceneData(sceneIndex_);
    // The count belongs to the page, so it starts again with each one.
    lineCount_ = 0;
    for (const std::string& sheet : sceneData_->profileFiles) addSheet(sheet);

    page_ = getCutPage(sceneIndex_, scene_->getSceneCount());
    background_ = addPicture(page_.getBackgroundFile(), page_.backgroundPosition, kBackgroundZ);
    overlay_ = page_.hasOverlay ? addPicture(page_.getOverlayFile(), kDesignCentre, kOverlayZ) : nullptr;

    addSheet(page_.getSheetFile());
    pageSprite_ = addSprite("", page_.animationPosition, kAnimationZ);
    const std::string frames = page_.getFramePattern();
    const bool isLastPage = isEnding() && getPagesLeft() == 0;
    if (isLastPage) {
        // The last page's animation is only registered here. Its sprite stays empty until
        // playLastAnimation, after the scroll.
        AnimationCache::get().add({kLastAnimation, frames.c_str(), page_.frameCount, kLastSecondsPerFrame});
    } else {
        pageSprite_->run(animateForever(makeAnimation(frames.c_str(), page_.frameCount, kSecondsPerFrame)));
    }
}

void CutBackLayer::showNextLine(bool last) {
    // Needs a line that has not been shown. Taps check getLinesLeft first; the first line of a
    // page relies on the page having lines, which changeScene checks.
    scene_->getCutScriptLayer()->changeScript(sceneData_->scripts[lineCount_++], last);
}

int CutBackLayer::getLinesLeft() const {
    return static_cast<int>(sceneData_->scripts.size()) - lineCount_;
}

void CutBackLayer::endCutSceneWithFade() {
    // Set before the pause, so that a tap during that second cannot start a second close.
    isClosing_ = true;
    run(sequence(delay(kPartingSeconds), call([this] { endCutScene(); })));
}

void CutBackLayer::endCutScene() {
    scene_->goToNextScreen();
}

int CutBackLayer::getPagesLeft() const {
    // Zero on the last page: with 20 scenes, index 17 leaves 20 - 1 - 17 = 2.
    return scene_->getSceneCount() - 1 - sceneIndex_;
}

void CutBackLayer::advanceEnding() {
    if (getLinesLeft() > 0) {
        // Tested before the line is shown, so the picture arrives together with the second to last
        // line. On a page of five lines, that is the fourth, when lineCount_ is 3.
        if (getPagesLeft() == kPagesAfterSurprise && getLinesLeft() == kLinesWithSurprise) showSurprise();
        showNextLine(false);
    } else if (getPagesLeft() > 0) {
        changeScene();
    } else {
        startClosingScroll();
    }
}

void CutBackLayer::showSurprise() {
    if (overlay_) {
        // An overlay already on the page changes its picture at once; a new one fades in.
        overlay_->initWithFile(GameManager::getResourceFileName(kSurpriseFile));
    } else {
        overlay_ = addPicture(kSurpriseFile, kDesignCentre, kOverlayZ);
        overlay_->run(fadeIn(kSurpriseFadeSeconds));
    }
}

void CutBackLayer::changeScene() {
    // Checked while the old page is still whole: if the next one has no lines, the scene closes on
    // the present picture.
    if (!scene_->checkHasLines(sceneIndex_ + 1)) {
        endCutSceneWithFade();
        return;
    }

    // These removals read the old sceneData_ and page_, so they must come before showPage replaces
    // both.
    for (const std::string& sheet : sceneData_->profileFiles) removeSheet(sheet);
    removeSheet(page_.getSheetFile());
    // The overlay may be null. The pointers are not reset here, because showPage assigns all three
    // again.
    for (ScaledSprite* sprite : {background_, pageSprite_, overlay_}) {
        if (sprite) sprite->removeFromParent();
    }

    ++sceneIndex_;
    showPage();
    showNextLine(false);
    fadeFromBlack();
}

void CutBackLayer::fadeFromBlack() {
    // Made on the first page turn and reused for later ones. It must be visible before the fade
    // starts, as that is what holds back taps.
    if (!fadeLayer_) fadeLayer_ = addChild(make<ColorLayer>(Rgba{0, 0, 0, 255}), kFadeZ);
    fadeLayer_->setVisible(true);
    fadeLayer_->run(sequence(fadeOut(kPageFadeSeconds), call([this] { hideFadeL(); })));
}

void CutBackLayer::hideFadeL() {
    fadeLayer_->setVisible(false);
}

void CutBackLayer::startClosingScroll() {
    isClosing_ = true;
    scene_->getCutScriptLayer()->removeScript();
    // Moves this whole layer, with the sprites on it. The last page's animation waits at -352, so
    // a rise of 384 brings it to 32, inside the screen.
    run(sequence(CCMoveByInPixels::actionWithDuration(kScrollSeconds, {0, kScrollDistance * posScale()}),
                 delay(kRestAfterScrollSeconds), call([this] { playLastAnimation(); })));
}

void CutBackLayer::playLastAnimation() {
    pageSprite_->run(animate(kLastAnimation));
    // The wait runs on the layer beside the sprite's animation, and endCutSceneWithFade adds its
    // own second. From the tap to the next screen it takes 5 + 1 + 1.5 + 1 = 8.5 seconds.
    run(sequence(delay(kLastAnimationSeconds), call([this] { endCutSceneWithFade(); })));
}

}  // namespace nubbo
