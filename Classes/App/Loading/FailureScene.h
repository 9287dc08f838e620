#pragma once

#include <string>

#include "Architect/Event.h"
#include "Architect/PaddingScene.h"

namespace nubbo {

/// Shown in place of a screen that cannot be made, or of a game that cannot go on. It tells why, and goes back on OK
/// or after a while; when there is nothing to go back to, it ends the game.
class FailureScene : public PaddingScene, public EventListener {
public:
    /// For a screen that lacks `missing`. `report` becomes the game's last word if there is no screen to go back to.
    FailureScene(std::string missing, std::string report) : missing_(std::move(missing)), report_(std::move(report)) {}
    /// For a game that must not go on: tells `message`, and ends the game with `report` as its last word.
    static Ref<FailureScene> endingTheGame(std::string message, std::string report);

    void onEvent(const Event&) override { _backScene(); }
    void _backScene() override;

protected:
    void onEnter() override;

private:
    std::string missing_;
    std::string report_;
    /// Set only when the game ends whatever the history holds.
    std::string message_;
};

}  // namespace nubbo
