// The popups that a run opens.
#include "Play/Screens/PlayScene.h"
#include "Play/UI/Popups/ClearLayer.h"
#include "Play/UI/Popups/GameOverLayer.h"
#include "Play/UI/Popups/PauseLayer.h"
#include "Play/UI/Popups/TutorialLayer.h"
#include "Play/UI/UILayer.h"

namespace nubbo {

void PlayScene::showPausePopup() {
    Node* popup = addChild(makePopup<PauseLayer>(this), 0, TAG_PAUSE_LAYER);
    if (uiLayer_) uiLayer_->makeGoalPanel(popup);
}

void PlayScene::showTutorialCard(int card) {
    addChild(makePopup<TutorialLayer>(this, card), 0, TAG_TUTORIAL_LAYER);
}

void PlayScene::showGameOverPopup() {
    addChild(makePopup<GameOverLayer>(this));
}

void PlayScene::showClearPopup() {
    addChild(makePopup<ClearLayer>(this), 1, TAG_CLEAR_LAYER);
}

void PlayScene::setMenuEnabled(bool enabled) {
    if (auto* popup = getChildByTag<BaseMenuControl>(TAG_CLEAR_LAYER)) popup->setMenuEnabled(enabled);
}

void PlayScene::onRequestResult(RequestResultId requestId, bool ok) {
    if (auto* popup = getChildByTag<BaseMenuControl>(TAG_CLEAR_LAYER)) popup->onRequestResult(requestId, ok);
}

}  // namespace nubbo
