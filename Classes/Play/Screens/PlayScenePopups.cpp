// The popups that a run opens.
#include "Play/Screens/PlayScene.h"

namespace nubbo {

// TODO: PauseLayer with TAG_PAUSE_LAYER, and the HUD's goal panel on it.
void PlayScene::showPausePopup() {}

// TODO: TutorialLayer with TAG_TUTORIAL_LAYER.
void PlayScene::showTutorialCard(int /*card*/) {}

// TODO: GameOverLayer.
void PlayScene::showGameOverPopup() {}

// TODO: ClearLayer at z 1 with TAG_CLEAR_LAYER.
void PlayScene::showClearPopup() {}

void PlayScene::setMenuEnabled(bool enabled) {
    if (auto* popup = getChildByTag<BaseMenuControl>(TAG_CLEAR_LAYER)) popup->setMenuEnabled(enabled);
}

void PlayScene::onRequestResult(RequestResultId requestId, bool ok) {
    if (auto* popup = getChildByTag<BaseMenuControl>(TAG_CLEAR_LAYER)) popup->onRequestResult(requestId, ok);
}

}  // namespace nubbo
