/*
 * Shows an alert that names what is missing and leaves through _backScene, which the alert's event
 * and a timer both reach. Without the system sheet there can be no alert, so the timer runs with a
 * delay of 0.
 */
#include "App/Loading/FailureScene.h"

#include "App/GameManager.h"
#include "App/Loading/Sheets.h"

namespace nubbo {
namespace {

constexpr float kReadingSeconds = 6;

bool hasScreenToGoBackTo() {
    SceneHistory history = GameManager::get()->getHistory();
    history.pop();
    return history.top() != SCENE_BOOT;
}

}  // namespace

void FailureScene::onEnter() {
    // What is missing may be the alert's own pictures.
    const bool canTell = ensureSystemSheet();
    if (canTell) {
        const char* key = hasScreenToGoBackTo() ? "MessageScreenFailed" : "MessageStartFailed";
        GameManager::get()->showAlert(systemMessage(key, missing_), kNoAlertTag, this);
    }
    scheduleOnce(&FailureScene::_backScene, canTell ? kReadingSeconds : 0);
}

void FailureScene::_backScene() {
    // Set before the base class acts on the request; once backRequested_ is set, a repeated call
    // leaves the report alone.
    if (!backRequested_ && !hasScreenToGoBackTo()) platform().fatalError = report_;
    PaddingScene::_backScene();
}

}  // namespace nubbo
