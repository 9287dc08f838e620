#include <algorithm>

#include "App/GameManager.h"
#include "App/Logger.h"
#include "Architect/Popups/NoticePopupLayer.h"
#include "Architect/Popups/OptionLayer.h"
#include "Architect/Popups/ProgressLayer.h"
#include "Scene/Director.h"
#include "Scene/FadeTransition.h"

namespace nubbo {
namespace {

constexpr int kPopupZ = 100;
constexpr int kLockZ = 1000;

/// During a fade that is the scene coming in: a child of the fade itself would vanish unanswered.
Scene* getDialogScene() {
    Scene* scene = Director::get().getRunningScene();
    const auto* fade = dynamic_cast<FadeTransition*>(scene);
    return fade ? fade->getNextScene() : scene;
}

/// One of the game manager's own, made only when there is a screen to show it on.
template <class Popup, class... Arguments>
Popup* showNew(Scene* screen, int z, const Arguments&... arguments) {
    if (!screen) screen = getDialogScene();
    if (!screen) return nullptr;
    const Ref<Popup> popup = Popup::node();
    popup->Initialize(arguments...);
    return static_cast<Popup*>(GameManager::get()->showPopup(screen, popup, z));
}

/// The running scene's own, topmost first.
std::vector<Ref<ConfirmLayer>> findDialogs() {
    std::vector<Ref<ConfirmLayer>> dialogs;
    if (const Scene* scene = Director::get().getRunningScene()) {
        for (const Ref<Node>& child : scene->getChildren()) {
            if (auto* dialog = dynamic_cast<ConfirmLayer*>(child.get())) dialogs.emplace(dialogs.begin(), dialog);
        }
    }
    return dialogs;
}

}  // namespace

// A popup takes its place in the touch order as it enters the stage (PopupLayer), so one that comes in under others,
// as the options opened by a press that began before an alert, leaves them the touches.
Node* GameManager::showPopup(Scene* screen, const Ref<Node>& popup, int z) {
    if (!screen) screen = getDialogScene();
    if (!screen) return nullptr;
    return screen->addChild(popup, z);
}

void GameManager::showAlert(const std::string& message, int tag, EventListener* listener, UserData userData, bool dim,
                            Scene* screen) {
    showNew<ConfirmOkLayer>(screen, kAlertZOrder, dim, message, tag, listener, userData);
}

void GameManager::showOkCancelAlert(const std::string& message, int tag, EventListener* listener, UserData userData,
                                    bool dim) {
    showNew<ConfirmOkCancelLayer>(nullptr, kAlertZOrder, dim, message, tag, listener, userData);
}

void GameManager::showNoticePopup(int noticeId, const std::string& imageUrl, const std::string& linkUrl) {
    showNew<NoticePopupLayer>(nullptr, kPopupZ, true, noticeId, imageUrl, linkUrl);
}

void GameManager::showOptionPopup() {
    showNew<OptionLayer>(nullptr, kPopupZ, true);
}

void GameManager::lockScreen(const std::string& message) {
    Logger::log("LOCK SCREEN ENTER", ++lockCount_);
    if (lockCount_ != 1) return;

    Logger::log("DO LOCK SCREEN");
    // Without a screen the lock only counts: no spinner comes until the count is back to 0 and another lock comes.
    Scene* screen = getDialogScene();
    if (!screen) return;

    Logger::log("DO LOCK SCREEN scene Exist");
    // One spinner at a time, should one still stand from before.
    if (lockLayer_) {
        Logger::log("LOCK SCREEN lockLayer REMOVE");
        lockLayer_->removeFromParent();
    }

    Logger::log("LOCK SCREEN lockLayer CREATE");
    const Ref<ProgressLayer> lock = ProgressLayer::node();
    lock->Initialize(true, ProgressLayer::Mode::Spinner, message);
    // So that no screen takes it for a progress popup of its own.
    lock->setTag(kNoTag);
    // Drawn under the alerts, it still holds those already shown: one answered now could start more work while the
    // request is out. The alert's taps come back with the unlock.
    lock->askBeforePopupsShown();

    Logger::log("LOCK SCREEN lockLayer ADD");
    lockLayer_ = showPopup(screen, lock, kLockZ);
}

void GameManager::unlockScreen() {
    lockCount_ = std::max(lockCount_ - 1, 0);
    if (lockCount_ > 0 || !lockLayer_) return;

    Logger::log("UNLOCK SCREEN lockLayer REMOVE");
    lockLayer_->removeFromParent();
    lockLayer_ = nullptr;
    // The screen under it takes the taps again.
    if (Director::get().getRunningScene()) Logger::log("UNLOCK SCREEN scene Enable");
}

bool GameManager::removeRemovablePopup() {
    // While a request runs, the key does nothing, even to an alert drawn over the lock that a tap could answer.
    if (isScreenLocked() || Director::get().isInTransition()) return true;
    return std::ranges::any_of(findDialogs(), [](const Ref<ConfirmLayer>& dialog) { return dialog->removeLayer(); });
}

void GameManager::refreshConfirmLayers() {
    for (const Ref<ConfirmLayer>& dialog : findDialogs()) dialog->refreshLayer();
}

void GameManager::onRequestResult(RequestResultId requestId, bool ok) {
    if (auto* screen = dynamic_cast<BaseMenuControl*>(Director::get().getRunningScene())) {
        Logger::log("GameManager onRequestResult");
        screen->onRequestResult(requestId, ok);
    }
}

}  // namespace nubbo
