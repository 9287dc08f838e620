#pragma once

#include <string>

#include "Architect/Event.h"
#include "Architect/PaddingScene.h"

namespace nubbo {

/// Shown in place of a screen that cannot be made. It names what is missing, and goes back on OK or after a while.
class FailureScene : public PaddingScene, public EventListener {
public:
    /// `report` becomes the game's last word if there is no screen to go back to.
    FailureScene(std::string missing, std::string report) : missing_(std::move(missing)), report_(std::move(report)) {}

    void onEvent(const Event&) override { _backScene(); }
    void _backScene() override;

protected:
    void onEnter() override;

private:
    std::string missing_;
    std::string report_;
};

}  // namespace nubbo
