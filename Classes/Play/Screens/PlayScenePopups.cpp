// The popups that a run opens.
#include "App/GameManager.h"
#include "Play/Screens/PlayScene.h"
#include "Play/UI/Popups/ClearLayer.h"
#include "Play/UI/Popups/GameOverLayer.h"
#include "Play/UI/Popups/PauseLayer.h"
#include "Play/UI/Popups/TutorialLayer.h"
#include "Play/UI/UILayer.h"

namespace nubbo {
namespace {

constexpr int kPopupZ = 0;
// One higher than the other popups, so the clear popup lies over any that is still open.
constexpr int kClearZ = 1;

/// On the stage, as every screen puts its popups on itself.
Node* show(PlayScene* stage, const Ref<PlayPopup>& popup, int z, int tag = kNoTag) {
    // Tagged before it is shown, so that it can be found by its tag as soon as it is on the stage.
    popup->setTag(tag);
    return GameManager::get()->showPopup(stage, popup, z);
}

}  // namespace

void PlayScene::showPausePopup() {
    Node* popup = show(this, makePopup<PauseLayer>(this), kPopupZ, TAG_PAUSE_LAYER);
    // The goal panel goes onto the popup just shown, so the popup has to exist first; without a
    // HUD the pause popup has no panel.
    if (uiLayer_) uiLayer_->makeGoalPanel(popup);
}

void PlayScene::showTutorialCard(int card) {
    show(this, makePopup<TutorialLayer>(this, card), kPopupZ, TAG_TUTORIAL_LAYER);
}

void PlayScene::showGameOverPopup() {
    // Carries no tag, since the lookups below are for the clear popup alone.
    show(this, makePopup<GameOverLayer>(this), kPopupZ);
}

void PlayScene::showClearPopup() {
    show(this, makePopup<ClearLayer>(this), kClearZ, TAG_CLEAR_LAYER);
}

void PlayScene::setMenuEnabled(bool enabled) {
    // Looked up on each call instead of kept in a field, so no pointer outlives a closed popup.
    if (auto* popup = getChildByTag<BaseMenuControl>(TAG_CLEAR_LAYER)) popup->setMenuEnabled(enabled);
}

void PlayScene::onRequestResult(RequestResultId requestId, bool ok) {
    // A result that arrives while no clear popup is on the stage is dropped.
    if (auto* popup = getChildByTag<BaseMenuControl>(TAG_CLEAR_LAYER)) popup->onRequestResult(requestId, ok);
}

}  // namespace nubbo
