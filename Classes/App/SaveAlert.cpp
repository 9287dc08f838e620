#include "App/SaveAlert.h"

#include "App/GameManager.h"
#include "App/Messages.h"
#include "DataModule/SaveFailures.h"
#include "Play/Screens/PlayScene.h"

namespace nubbo {
namespace {

enum Answer : int { kAlertRead = 1, kMayShow = 2 };

/// The countdown and the run itself take every touch the player has.
bool isInPlay(const Node* screen) {
    const auto* stage = dynamic_cast<const PlayScene*>(screen);
    return stage && (stage->getPlayState() == PLAY_STATE_READY || stage->getPlayState() == PLAY_STATE_PLAYING);
}

}  // namespace

/// Sits on a stage in play, and says when its play has paused or ended. Being a dispatcher, it may outlive the alert's
/// owner, or the other way round.
class SaveAlert::Waiter : public Node, public EventDispatcher {
public:
    void onEnter() override {
        Node::onEnter();
        scheduleUpdate();
    }
    void update(float /*seconds*/) override {
        if (isInPlay(getParent())) return;
        Event event(this, E_EVENT_NONE);
        event.intParam[0] = kMayShow;
        sendEvent(event);
        removeFromParent();
    }
};

SaveAlert::SaveAlert() {
    setSaveFailureListener([this] { onSaveFailed(); });
}

SaveAlert::~SaveAlert() {
    setSaveFailureListener(nullptr);
}

void SaveAlert::setScreen(Scene* screen) {
    if (screen_.get() == screen) return;
    screen_ = screen;
    waiter_ = nullptr;
    // An alert that was not read went with the screen that it was on.
    if (state_ == State::Shown) state_ = State::Waiting;
    show();
}

void SaveAlert::onSaveFailed() {
    if (state_ != State::Quiet) return;
    state_ = State::Waiting;
    show();
}

void SaveAlert::onEvent(const Event& event) {
    if (event.intParam[0] == kAlertRead && event.type == E_EVENT_CONFIRM_OK) state_ = State::Read;
    if (event.intParam[0] == kMayShow) show();
}

void SaveAlert::show() {
    Scene* screen = screen_.get();
    if (state_ != State::Waiting || !screen) return;
    if (isInPlay(screen)) {
        if (waiter_) return;
        const Ref<Waiter> waiter = make<Waiter>();
        waiter->addListener(this);
        waiter_ = screen->addChild(waiter);
        return;
    }
    // On its own screen, which may not be running yet: the alert then comes with it.
    GameManager::get()->showAlert(systemMessage("MessageSaveFailed"), kAlertRead, this, 0, true, screen);
    state_ = State::Shown;
}

}  // namespace nubbo
