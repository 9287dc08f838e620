#pragma once

#include "Architect/Event.h"
#include "Play/UI/Popups/PlayPopup.h"

namespace nubbo {

/// What the pause and game-over popups both offer: repair, restart and quit, each behind a question.
class RunChoiceLayer : public PlayPopup, public EventListener {
public:
    void onEvent(const Event& event) override;

protected:
    /// A column of the repair, restart, option and quit buttons, 111 design pixels apart from `top` down.
    void addChoices(Vec2 top);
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
