#pragma once

#include "Play/World/ObjectLayer.h"

namespace nubbo {

/// The objects that steer a run: checkpoints, and unseen triggers for the goal, tutorials, egg gunners and balloons.
class ItemLayer1 : public ObjectLayer {
public:
    static Ref<ItemLayer1> node() { return make<ItemLayer1>(); }
    ItemLayer1();

    /// Each object acts once, when the hero first touches it.
    virtual void checkObjectCollision(Nubbo* hero);

    /// ItemLayer2's hook calls this, once the common item sheet is loaded.
    static void makeAnimationCacheWithLoadedTexture();

private:
    void showObject(MapTile& tile, const tileObject& object) override;
    /// Returns whether other objects may act in the same frame.
    bool trigger(const MapTile& tile, Nubbo& hero);
};

}  // namespace nubbo
