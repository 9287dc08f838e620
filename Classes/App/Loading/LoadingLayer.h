#pragma once

#include "App/SceneState.h"
#include "Architect/MyMenuLayer.h"

namespace nubbo {

class LoadingScene;
class ProgressBar;

/// What the player sees of a loading: the boot picture, a short animation, or a tip with a progress bar and then a
/// prompt to tap.
class LoadingLayer : public MyMenuLayer {
public:
    static Ref<LoadingLayer> node() { return make<LoadingLayer>(); }
    void Initialize(LoadingScene* scene);

    /// From 0 to 1. The looks without a bar ignore it.
    void setProgress(float fraction);
    void showTouchPrompt();
    /// Starts decoding what the touch prompt will show, which the loading's purge took away.
    static void prepareTouchPrompt();
    bool isWaitingForTap() const { return ready_; }

    void onTouchesBegan(Touches touches) override;

private:
    void showBootLook();
    void showShortLook();
    void showTipLook(bool boss);

    LoadingScene* scene_ = nullptr;
    ProgressBar* progressBar_ = nullptr;
    Node* progressBarBack_ = nullptr;
    bool ready_ = false;
};

}  // namespace nubbo
