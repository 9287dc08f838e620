/*
 * Builds one button of the stage strip from a stage's tag and the player's progress, and starts
 * the stage when an open one is tapped. A table gives the pictures and tap handlers for each tag,
 * and node picks the open or the locked variant once, so a change in progress shows only on a
 * newly built button. Both open handlers end in startStage, which stores the chosen chapter and
 * stage in PlayManager before it changes the screen.
 */
#include "Menu/Select/StageButton.h"

#include <algorithm>

#include "App/Analytics.h"
#include "App/GameManager.h"
#include "App/SoundManager.h"
#include "Architect/Widgets.h"
#include "Core/Format.h"
#include "DataModule/Progress/ZoChapterWrapper.h"
#include "Menu/Documents.h"
#include "Menu/Select/SelectScene.h"
#include "Play/PlayManager/PlayManager.h"

namespace nubbo {
namespace {

// In the button's picture.
constexpr Vec2 kFirstStar{21, 36};
constexpr float kStarStep = 29;
constexpr float kPressedStarY = 32;
constexpr int kMostStars = 3;

void startStage(const stageObject& stage, const std::string& analyticsDetail, SceneState screen) {
    PlayManager::get()->setCurrentChapterID(stage.chapterIndex);
    PlayManager::get()->setCurrentStageID(stage.stageIndex);
    Analytics::trackEvent("play", format("ch_%d", stage.chapterIndex + 1), analyticsDetail);
    // Forgets a boss win that has not yet moved the strip on, so the next entry slides only if the
    // flag is set again.
    SelectScene::setIsBossClear(false);
    GameManager::get()->startScreen(screen, false);
    playSound(soundKey::system_ok);
}

// Indices count from zero but are reported from one: chapter 0, stage 4 becomes st_1_5. A
// chapter's first stage goes through the opening cut scene.
void stageMenuSelector(const stageObject& stage) {
    startStage(stage, format("st_%d_%d", stage.chapterIndex + 1, stage.stageIndex + 1),
               stage.stageIndex == 0 ? SCENE_CUT_CHAPTER_OPENING : SCENE_NORMAL_STAGE);
}

void bossMenuSelector(const stageObject& stage) {
    startStage(stage, format("st_%d_BOSS", stage.chapterIndex + 1), SCENE_CUT_BEFORE_BOSS);
}

void lockStageMenuSelector(const stageObject&) {
    GameManager::get()->showAlert(systemMessage("MessageStageLocked"));
}

/// Locked hard stages keep their secret.
void hardLockStageMenuSelector(const stageObject&) {}

struct Kind {
    stageTag tag;
    /// May take the stage's number.
    const char* open;
    const char* locked;
    // Used for open and locked stages alike.
    const char* pressed;
    void (*onTap)(const stageObject&);
    void (*onLockedTap)(const stageObject&);
};

constexpr Kind kKinds[] = {
    {STAGE_TAG_NORMAL, "Stage_button_normal_%02d.png", "Stage_button_normal_locked.png", "Stage_button_normal_push.png",
     stageMenuSelector, lockStageMenuSelector},
    {STAGE_TAG_HARD, "Stage_button_hard_%02d.png", "Stage_button_hard_locked.png", "Stage_button_hard_push.png",
     stageMenuSelector, hardLockStageMenuSelector},
    {STAGE_TAG_BOSS, "Stage_button_boss.png", "Stage_button_boss_locked.png", "Stage_button_boss_push.png",
     bossMenuSelector, lockStageMenuSelector},
    {STAGE_TAG_HARD_BOSS, "Stage_button_hard_boss.png", "Stage_button_hard_locked.png", "Stage_button_hard_push.png",
     bossMenuSelector, hardLockStageMenuSelector},
};

}  // namespace

Ref<StageButton> StageButton::node(const stageObject& stage, int hardNumber) {
    const Kind* kind = std::ranges::find(kKinds, stage.tag, &Kind::tag);
    if (kind == std::end(kKinds)) return nullptr;

    const bool isOpen = menu::progress().isStageUnLock(stage.chapterIndex, stage.stageIndex);
    // Stage index 3 of a normal stage picks Stage_button_normal_03.png. The boss pictures have no
    // place for a number, so it goes unused there.
    const int number = stage.tag == STAGE_TAG_HARD ? hardNumber : stage.stageIndex;
    auto button = make<StageButton>();
    // The stage is captured by copy, so the tap does not depend on the caller's object. The button
    // itself is captured as a plain pointer, because an owning reference inside its own callback
    // would keep it alive.
    button->initWithFrameName(
        {isOpen ? format(kind->open, number) : kind->locked, kind->pressed},
        [stage, onTap = isOpen ? kind->onTap : kind->onLockedTap](CCScrollLayerButton*) { onTap(stage); },
        [self = button.get()](CCScrollLayerButton*, bool pressed) { self->stageMenuTouchCallback(pressed); });
    button->setScale(nodeScale());
    button->updateStageStarCount(menu::progress().getStageStarCount(stage.chapterIndex, stage.stageIndex));
    return button;
}

// Each star is worth two halves: 5 gives two full stars and a half one, 0 gives none, and anything
// above 6 still shows three. It only adds sprites, so node calls it once for each button.
void StageButton::updateStageStarCount(int halfStars) {
    for (int slot = 0; slot < kMostStars && 2 * slot < halfStars; ++slot) {
        const char* frame = halfStars - 2 * slot >= 2 ? "Stage_button_star_full.png" : "Stage_button_star_half.png";
        stars_.push_back(inside(this).addSprite(frame, kFirstStar + Vec2{kStarStep * static_cast<float>(slot), 0}));
    }
}

void StageButton::stageMenuTouchCallback(bool pressed) {
    for (Node* star : stars_) star->setY((pressed ? kPressedStarY : kFirstStar.y) * artScale());
}

}  // namespace nubbo
