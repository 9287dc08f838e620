#pragma once

#include "App/Prelude.h"
#include "Scene/Application.h"

namespace nubbo {

/// The application object: starts the game, and pauses it around time spent in the background.
class AppDelegate : public Application {
public:
    ~AppDelegate() override;

    void onEnterBackground() override;
    void onEnterForeground() override;
    /// The host is closing: saves and ends the game at once, unless it has ended already. Only between frames.
    void quit();

protected:
    bool initInstance() override;
    bool onLaunchFinished() override;
};

}  // namespace nubbo
