// Runs the frames: owns the scenes, and hands time, input and drawing to them.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "Graphics/Renderer.h"
#include "Input/InputDispatcher.h"
#include "Scene/Scene.h"

namespace engine {

class FadeTransition;

class Director {
public:
    static Director& get();

    // For the host.

    /// Begins a run with a window of that size; after an earlier run has ended, everything starts afresh.
    void start(Size windowSize);
    /// From start until the frame that carries out end().
    bool isRunning() const { return running_; }
    /// Advances the game by kFrameSeconds.
    void step();
    /// Draws the running scene, changing nothing.
    void draw();
    /// Brings every texture back after the graphics context was made anew.
    void restoreGraphics();
    /// Carries out an end at once, asked for or not. Never call it from inside a frame.
    void shutDown();

    // For the game. Changes of scene are carried out at the start of the next frame.

    Size getWindowSize() const { return windowSize_; }
    /// A scene counts as running from the moment it begins to enter; during a fade, the fade does.
    Scene* getRunningScene() const { return runningScene_.get(); }
    bool isInTransition() const { return fade_ != nullptr; }
    /// Also shows the first scene.
    void replaceScene(Ref<Scene> scene);
    /// Ends the run: the scenes leave the stage and are freed, then `afterScenes` runs, then the caches are emptied.
    void end(std::function<void()> afterScenes = {});

    /// While paused, a step takes no input and passes no time.
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    bool isPaused() const { return paused_; }

    InputDispatcher& getInput() { return input_; }
    Renderer& getRenderer() { return renderer_; }
    std::uint64_t getFrameCount() const { return frameCount_; }

private:
    Director() = default;

    void changeScene();
    void advanceFade();
    Ref<Scene> dropFade();
    void retire(Ref<Scene> scene);

    Size windowSize_;
    bool running_ = false;
    bool paused_ = false;
    bool ending_ = false;
    std::uint64_t frameCount_ = 0;
    Ref<Scene> runningScene_;
    Ref<Scene> nextScene_;
    /// The running scene, while that is a fade.
    FadeTransition* fade_ = nullptr;
    std::function<void()> afterScenes_;
    InputDispatcher input_;
    Renderer renderer_;
};

}  // namespace engine
