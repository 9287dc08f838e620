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

Ref<FailureScene> FailureScene::endingTheGame(std::string message, std::string report) {
    Ref<FailureScene> scene = make<FailureScene>("", std::move(report));
    scene->message_ = std::move(message);
    return scene;
}

void FailureScene::onEnter() {
    // What is missing may be the alert's own pictures.
    const bool canTell = ensureSystemSheet();
    if (canTell) {
        const char* key = hasScreenToGoBackTo() ? "MessageScreenFailed" : "MessageStartFailed";
        const std::string message = message_.empty() ? systemMessage(key, missing_) : message_;
        GameManager::get()->showAlert(message, kNoAlertTag, this);
    }
    scheduleOnce(&FailureScene::_backScene, canTell ? kReadingSeconds : 0);
}

void FailureScene::_backScene() {
    if (message_.empty()) {
        if (!backRequested_ && !hasScreenToGoBackTo()) platform().fatalError = report_;
        PaddingScene::_backScene();
    } else if (!std::exchange(backRequested_, true)) {
        platform().fatalError = report_;
        GameManager::get()->finishGame();
    }
}

}  // namespace nubbo
