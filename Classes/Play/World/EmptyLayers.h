// The world of a scene without a map. A world layer that has no map already shows and touches nothing; these also
// stand still, and keep the children they were given through a restart and a repair.
#pragma once

#include "App/ScreenMetrics.h"
#include "Play/World/BackGrounds.h"
#include "Play/World/BlockLayer.h"
#include "Play/World/ItemLayer1.h"
#include "Play/World/ItemLayer2.h"

namespace nubbo {

template <class WorldLayer>
class EmptyLayer : public WorldLayer {
public:
    void Initialize(PlayScene* scene) override { MovingLayer::Initialize(scene); }
    void moveMap(float /*dx*/) override {}
    void fillLayer() override {}
    void mapLoad(bool /*next*/) override {}
    void reset(bool /*next*/) override {}
    void moveToRepairPoint(Vec2 /*point*/) override {}
};

using EmptyBackGrounds = EmptyLayer<BackGrounds>;
using EmptyItemLayer1 = EmptyLayer<ItemLayer1>;
using EmptyItemLayer2 = EmptyLayer<ItemLayer2>;

/// One screen high, with a floor wherever the hero is.
class EmptyBlockLayer : public EmptyLayer<BlockLayer> {
public:
    float getMapHeightInPixel() const override { return kDesignSize.height * posScale(); }
    bool checkBottomCollision(Nubbo* /*hero*/) override { return true; }
    /// Finding no candy here would stop the hero's chewing of what the scene itself feeds it.
    void checkCandyCollision(Nubbo* /*hero*/) override {}
};

}  // namespace nubbo
