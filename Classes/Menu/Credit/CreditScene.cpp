/*
 * Runs the hero through a map while the credit text rises behind it, then fades out and goes back.
 * init builds everything and fails if the map or the text cannot be read; the roll starts when the
 * scene is first shown. The end of the roll and the buttons of CreditLayer both lead to endCredit,
 * which acts once and leaves through endCreditScene after the fade.
 */
#include "Menu/Credit/CreditScene.h"

#include <utility>

#include "App/Analytics.h"
#include "App/GameManager.h"
#include "App/PlatformHelper.h"
#include "Architect/PixelActions.h"
#include "Core/Report.h"
#include "DataModule/Files/ZoFileIO.h"
#include "DataModule/Progress/ZoChapterWrapper.h"
#include "DataModule/ZoDataManager.h"
#include "Menu/Credit/CreditLayer.h"
#include "Play/Hero/Nubbo.h"
#include "Play/World/BlockLayer.h"
#include "Play/World/ItemLayer1.h"
#include "Play/World/ItemLayer2.h"
#include "Scene/ColorLayer.h"

namespace nubbo {
namespace {

// The text must stay below the strip that hides it, and the fade must cover the menu.
enum ZOrder { kTextZ = -100, kStripZ = -9, kMenuZ = 1, kFadeZ = 10 };

constexpr char kTextFolder[] = "Credit";
/// Plain text, despite the extension.
constexpr char kTextFile[] = "Quib_credit.zoz";
constexpr Size kTextBox{800, 2000};
constexpr float kFontSize = 40;
constexpr float kLowResolutionFontSize = 32;
/// The map leaves the screen open below this height, where a stage has its HUD.
constexpr float kGroundBottom = 64;

constexpr float kRollDistance = 2600;
// 2600 in 33 seconds and 550 in 7 are both close to 79 design pixels a second, so the text does
// not change pace when the fade begins.
constexpr float kRollSeconds = 33;
constexpr float kRunOutDistance = 550;
constexpr float kRunOutSeconds = 7;
constexpr float kFadeSeconds = 1;

Ref<Action> rollUp(float distance, float seconds) {
    return CCMoveByInPixels::actionWithDuration(seconds, {0, distance * posScale()});
}

}  // namespace

bool CreditScene::init() {
    // Both loads come first, so a failure returns before the hero and layers are added, and the
    // later methods can count on textLabel_.
    if (!readMapFile(true) || !loadCreditText()) return false;

    addHero();
    addItemLayers(ItemLayer1::node(), ItemLayer2::node());
    setBlockLayer(BlockLayer::node());
    addChild(CreditLayer::node(), kMenuZ)->Initialize(this);
    addBlackStrip();
    PlatformHelper::hideADBanner(false);
    return true;
}

bool CreditScene::readMapFile(bool /*now*/) {
    return loadMap("Credit.nubbomap");
}

// Hides the text until it comes up from behind the ground.
void CreditScene::addBlackStrip() {
    // As high as the level where the text starts, so the top lines come into view just above the
    // strip.
    const Size size{screenSize().width, kGroundBottom * posScale()};
    addChild(make<ColorLayer>(Rgba{0, 0, 0, 255}, size), kStripZ)->setY(GameManager::get()->getScreenPaddingY() / 2);
}

bool CreditScene::loadCreditText() {
    std::string text;
    if (!ZoFileIO::fileToString(kTextFolder, kTextFile, text, false)) {
        reportMissing("text", kTextFile);
        return false;
    }
    const float size = GameManager::isLowResolution ? kLowResolutionFontSize : kFontSize;
    textLabel_ = addText(text, {kDesignCentre.x, kGroundBottom},
                         {.size = size, .box = kTextBox, .color = {255, 255, 255}}, kTextZ);
    // Hangs the box from its top edge, so all of the text starts below the ground line. The top
    // edge rises from 64 to 2664 during the main roll, and the bottom of the 2000 high box from
    // -1936 to 664.
    textLabel_->setAnchor({0.5f, 1});
    textLabel_->setVerticalAlign(VerticalAlign::Top);
    return true;
}

void CreditScene::onFirstShown() {
    Analytics::trackPageview("credit_pageview");
    startPlaying(true);
    startCreditTextRolling();
}

void CreditScene::startCreditTextRolling() {
    // The last move keeps the text going under the fade, which takes 1 of its 7 seconds.
    textLabel_->run(sequence(rollUp(kRollDistance, kRollSeconds), call([this] { endCredit(); }),
                             rollUp(kRunOutDistance, kRunOutSeconds)));
}

void CreditScene::endCredit() {
    // The flag is set in the same step as it is tested. An early exit leaves the roll running, so
    // its callback may still arrive here and must not add a second fade.
    if (std::exchange(isEnding_, true)) return;
    setMenuEnabled(false);
    addChild(make<ColorLayer>(Rgba{0, 0, 0, 0}), kFadeZ, TAG_FADE_LAYER)
        ->run(sequence(fadeIn(kFadeSeconds), call([this] { endCreditScene(); })));
}

void CreditScene::endCreditScene() {
    // The hero is stopped before the scene is left.
    getNubbo()->stopNubbo(true);
    _backScene();
}

void CreditScene::onExit() {
    // The base class finishes its own exit before the progress is saved.
    PlayScene::onExit();
    ZoDataManager::get()->getChapterWrapper()->save();
}

}  // namespace nubbo
