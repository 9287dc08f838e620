#pragma once

#include <vector>

#include "App/Loading/loaderTextureInfo.h"
#include "Play/UI/Popups/PlayPopup.h"

namespace nubbo {

/// One card of a stage's lesson, with arrows at the controls it is about. The stage waits until it is closed.
class TutorialLayer : public PlayPopup {
public:
    static Ref<TutorialLayer> node() { return make<TutorialLayer>(); }
    void Initialize(PlayScene* scene, bool dim, int card);

    static void getAnimCacheTextureList(std::vector<loaderTextureInfo>* list);
    static void makeAnimationCacheWithLoadedTexture();

private:
    void makeTutorialArrow(bool left, bool right, bool middle);
    void onTransitionFinished() override;
    void onTouchesEnded(Touches) override { close(); }
    void close();

    bool closed_ = false;
};

}  // namespace nubbo
