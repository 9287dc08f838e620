#pragma once

#include <string>
#include <vector>

#include "App/Loading/LoadingSteps.h"
#include "Architect/PaddingScene.h"

namespace nubbo {

class LoadingLayer;

/// Stands in for a screen while its sheets and animations load. A menu then follows at once, a stage after a tap.
/// The loading of the boot state reads the game's data instead, and goes on to the title.
class LoadingScene : public PaddingScene {
public:
    static Ref<LoadingScene> node() { return make<LoadingScene>(); }
    /// Builds the look, and empties the caches for the loading that follows.
    void Initialize(SceneState state);

    SceneState getState() const { return state_; }
    bool isWaitingForTap() const;
    void finishLoading();

    /// Drops every cached animation, frame, texture and font. Nodes keep the ones they show.
    static void purgeCaches();

protected:
    void onTransitionFinished() override;

private:
    void loadingInScheduler();
    void runStep(const LoadingStep& step);
    void addMainLoadingThread(const std::string& sheet);
    void runAnimCacheLoader(AnimOwner owner, AnimOptions options);
    /// One request has reported; `missing` names what it could not read, if anything.
    void onMainLoadingThreadDone(const std::string& missing);
    void doMainSpriteFrameCacheLoading();
    void onLoadingCompelete();
    /// False once the game has been sent elsewhere, after which this loading must not change the screen.
    bool isWanted() const;

    SceneState state_ = SCENE_BOOT;
    LoadingLayer* layer_ = nullptr;
    /// The sheets whose frames are added in the end.
    std::vector<std::string> sheets_;
    int pending_ = 0;
    /// 0 until every request has been issued.
    int total_ = 0;
    std::string missing_;
};

}  // namespace nubbo
