#pragma once

#include "Architect/Event.h"
#include "Architect/PaddingScene.h"

namespace nubbo {

/// Stands in for every screen while a saved document cannot be read, so that nothing can act on a new player's
/// figures. Its message cannot be closed, by the back key or by time: OK reads the documents again, and the message
/// comes back until they read.
class UnreadableSavesScene : public PaddingScene, public EventListener {
public:
    void onEvent(const Event& event) override;

protected:
    void onEnter() override;

private:
    void showMessage();
};

}  // namespace nubbo
