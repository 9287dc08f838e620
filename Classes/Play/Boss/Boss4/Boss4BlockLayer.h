#pragma once

#include "Play/World/EmptyLayers.h"

namespace nubbo {

/// The conveyor belt, which is a floor without a gap, and the magnet's switch, which hangs right over the hero.
class Boss4BlockLayer : public EmptyBlockLayer {
public:
    static Ref<Boss4BlockLayer> node() { return make<Boss4BlockLayer>(); }
    /// Needs the fight's sheet and its tuning.
    static void makeAnimationCacheWithLoadedTexture();

    void Initialize(PlayScene* scene) override;
    /// The head presses the switch. One that is pressed already only stops it.
    bool checkTopCollision(Nubbo* hero) override;
    bool checkBottomCollision(Nubbo* hero) override;
    void turnOffSwitch();

private:
    // In window pixels.
    float floorTop_ = 0;
    float switchEdge_ = 0;
    ScaledSprite* switchSprite_ = nullptr;
};

}  // namespace nubbo
