#pragma once

#include <array>

#include "Architect/Event.h"
#include "Play/UI/Popups/PlayPopup.h"

namespace nubbo {

/// What the pause and game-over popups both offer: repair, restart and quit, each behind a question.
class RunChoiceLayer : public PlayPopup, public EventListener {
public:
    void onEvent(const Event& event) override;

protected:
    /// The heights of the repair, restart, option and quit buttons, from the top down, in design pixels.
    using ChoiceRows = std::array<float, 4>;
    /// A column of those buttons at x.
    void addChoices(float x, const ChoiceRows& rows);
    /// Disabled where there is nothing to repair to.
    void addRepairButton(const ButtonFrames& frames, Vec2 at);

    void askRestart(const char* messageKey);
    void askQuit(const char* messageKey);
    /// True only the first time: however the popup is left for another screen, it is left once.
    bool retire();

private:
    enum Question { kRestart = 1000, kQuit = 1001, kRepair = 1003 };

    void ask(const char* messageKey, Question question);
    void askRepair();
    void restart();
    void repair();
    void updateRepairLabel();

    ScaledTTFLabel* repairLabel_ = nullptr;
    bool quitting_ = false;
};

}  // namespace nubbo
