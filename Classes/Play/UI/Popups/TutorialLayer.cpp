/*
 * Shows one tutorial card over a waiting stage, with arrows chosen from a table by chapter, stage
 * and card. The arrows play an animation that makeAnimationCacheWithLoadedTexture registers, so
 * that has to run before Initialize. The play button and a touch on the card both end in close,
 * which resumes the stage.
 */
#include "Play/UI/Popups/TutorialLayer.h"

#include "App/Loading/Sheets.h"
#include "App/SoundManager.h"
#include "Core/Format.h"
#include "Graphics/AnimationCache.h"
#include "Play/PlayManager/PlayManager.h"
#include "Play/Screens/PlayScene.h"

namespace nubbo {
namespace {

constexpr char kSheet[] = "Tutorial/Nubbo_kit_tutorial_common.plist";
/// A player who was just jumping must not tap the card away unread.
constexpr float kReadingSeconds = 1;

constexpr int kAny = -1;
// Bits, so that one rule can ask for several arrows: kLeft | kRight is 3.
enum Arrow { kLeft = 1, kRight = 2, kMiddle = 4 };

// Stage and card may be kAny, but the chapter is compared exactly, so each rule belongs to one
// chapter.
struct ArrowRule {
    int chapter;
    int stage;
    int card;
    int arrows;
};

/// The first rule that fits holds. Chapters and stages count from 0, cards from 1.
constexpr ArrowRule kArrowRules[] = {
    {0, 0, 4, kMiddle},    {0, 0, kAny, kLeft},    {0, 1, 1, kRight},    {0, 2, kAny, kLeft | kRight},
    {0, 3, kAny, kMiddle}, {1, kAny, kAny, kLeft}, {2, 0, kAny, kRight}, {4, kAny, kAny, kLeft},
};

int arrowsOf(int card) {
    const PlayManager& play = *PlayManager::get();
    const auto fits = [](int wanted, int value) { return wanted == kAny || wanted == value; };
    // The order matters. In chapter 0, stage 0, card 4 meets the first rule and gets the middle
    // arrow, while card 2 falls through to the second and gets the left one. Chapter 3 has no
    // rule, so its cards get 0, which is no arrow.
    for (const ArrowRule& rule : kArrowRules) {
        if (rule.chapter == play.getCurrentChapterID() && fits(rule.stage, play.getCurrentStageID()) &&
            fits(rule.card, card)) {
            return rule.arrows;
        }
    }
    return 0;
}

}  // namespace

void TutorialLayer::getAnimCacheTextureList(std::vector<loaderTextureInfo>* list) {
    if (list) list->emplace_back(kSheet);
}

void TutorialLayer::makeAnimationCacheWithLoadedTexture() {
    addSheet(kSheet);
    AnimationCache::get().add(AnimationRow{"ANIM_TUTORIAL_ARROW", "Tutorial_arrow_%02d.png", 10, 0.05f});
}

void TutorialLayer::Initialize(PlayScene* scene, bool dim, int card) {
    attachTo(scene, dim);
    addSprite("Popup_tutorial.png", {480, 364});
    addSprite(format("Tutorial_%02d.png", card), {480, 364});
    const auto play = [this] {
        playSound(soundKey::system_ok);
        close();
    };
    addButton({"Play_tutorial.png", "Play_tutorial_push.png"}, {842, 219}, play, 1);

    const int arrows = arrowsOf(card);
    makeTutorialArrow(arrows & kLeft, arrows & kRight, arrows & kMiddle);
}

void TutorialLayer::makeTutorialArrow(bool left, bool right, bool middle) {
    // Design x of each arrow. The outer two lie 422 to either side of the middle at 480.
    for (const auto& [wanted, x] : {std::pair{left, 58.0f}, {right, 902.0f}, {middle, 480.0f}}) {
        if (wanted) addAnimation("ANIM_TUTORIAL_ARROW", {x, 131}, 1);
    }
}

void TutorialLayer::onTransitionFinished() {
    // A touch anywhere closes the card, so touches are switched on only when the transition and
    // the reading time are both over.
    run(sequence(delay(kReadingSeconds), call([this] { setTouchEnabled(true); })));
}

void TutorialLayer::close() {
    // The button and a touch can both lead here, and the stage must be resumed only once.
    if (std::exchange(closed_, true)) return;
    scene_->resumePlaying();
    removeFromParent();
}

}  // namespace nubbo
