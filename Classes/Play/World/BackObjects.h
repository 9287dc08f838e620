#pragma once

#include "Play/World/ObjectLayer.h"

namespace nubbo {

/// The furniture between the wall and the terrain. It scrolls more slowly, so its columns are not the terrain's.
class BackObjects : public ObjectLayer {
public:
    static Ref<BackObjects> node() { return make<BackObjects>(); }
    BackObjects();

    void updateList() override;

private:
    float getSpeedFactor() const override;
    void showObject(MapTile& tile, const tileObject& object) override;
    bool returnsAfterRepair(const MapTile& tile) const override { return tile.state != TILE_PASSED; }
};

}  // namespace nubbo
