#pragma once

#include <vector>

#include "App/Loading/loaderTextureInfo.h"
#include "Architect/PaddingScene.h"

namespace nubbo {

class AchieveListLayer;
class AchieveMenuLayer;

/// The board of the achievements, with the points earned so far and the buttons that post them.
class AchieveScene : public PaddingScene {
public:
    static Ref<AchieveScene> node() { return make<AchieveScene>(); }
    AchieveScene();

    static void getAnimCacheTextureList(std::vector<loaderTextureInfo>* list);
    static void makeAnimationCacheWithLoadedTexture();

    int getTotalPoint() const { return totalPoints_; }

    void setMenuEnabled(bool enabled) override;
    void onRequestResult(RequestResultId requestId, bool ok) override;

protected:
    void onEnter() override;

private:
    AchieveMenuLayer* menuLayer_ = nullptr;
    AchieveListLayer* listLayer_ = nullptr;
    ScaledBMLabel* totalLabel_ = nullptr;
    int totalPoints_ = 0;
};

}  // namespace nubbo
