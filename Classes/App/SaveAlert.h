// Telling the player that progress could not be saved.
#pragma once

#include "Architect/Event.h"
#include "Core/Ref.h"

namespace engine {
class Node;
class Scene;
}  // namespace engine

namespace nubbo {

/// Hears every failed save, and tells the player once a launch, in an alert on the screen that shows. A stage that
/// is being played is not interrupted: the alert waits until its play is paused or over. A screen that is left before
/// the player has pressed OK takes its alert along, and the next screen shows it again.
class SaveAlert : public EventListener {
public:
    SaveAlert();
    ~SaveAlert() override;
    SaveAlert(const SaveAlert&) = delete;
    SaveAlert& operator=(const SaveAlert&) = delete;

    /// The screen that shows from now on, or null while none does (a loading screen, the end of the game).
    void setScreen(Scene* screen);
    void onEvent(const Event& event) override;

private:
    enum class State { Quiet, Waiting, Shown, Read };
    class Waiter;

    void onSaveFailed();
    void show();

    State state_ = State::Quiet;
    Weak<Scene> screen_;
    Weak<Node> waiter_;
};

}  // namespace nubbo
