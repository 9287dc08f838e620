#include "App/Loading/UnreadableSavesScene.h"

#include "App/GameManager.h"
#include "App/Loading/Sheets.h"

namespace nubbo {

void UnreadableSavesScene::onEnter() {
    PaddingScene::onEnter();
    // Without the alert's pictures the player could never answer: the game ends with its reason.
    if (!ensureSystemSheet()) return GameManager::get()->finishGame();
    // The launch's own look, dimmed behind the message: the game has started, and is waiting.
    addBackground(kBootBackground);
    addPicture(kBootFront, kDesignCentre);
    showMessage();
}

void UnreadableSavesScene::onEvent(const Event& event) {
    if (event.type == E_EVENT_CONFIRM_OK && !GameManager::get()->readSavesAgain()) showMessage();
}

void UnreadableSavesScene::showMessage() {
    GameManager::get()->showAlert(systemMessage("MessageSavesUnreadable"), kNoAlertTag, this, 0, true, this);
}

}  // namespace nubbo
