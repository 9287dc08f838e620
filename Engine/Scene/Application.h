#pragma once

namespace engine {

/// What a host tells the game about its life. The host starts the director and then calls launch().
class Application {
public:
    virtual ~Application() = default;

    bool launch() { return initInstance() && onLaunchFinished(); }
    virtual void onEnterBackground() = 0;
    virtual void onEnterForeground() = 0;

protected:
    virtual bool initInstance() = 0;
    virtual bool onLaunchFinished() = 0;
};

}  // namespace engine
