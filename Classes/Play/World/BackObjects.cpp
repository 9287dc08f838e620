#include "Play/World/BackObjects.h"

#include "App/GameManager.h"
#include "Play/PlayManager/Map/NubboMapReader.h"
#include "Play/PlayManager/Tuning.h"

namespace nubbo {

BackObjects::BackObjects() : ObjectLayer(kBackObjectLayerName, {.columnsAhead = 20, .columnsBehind = 0}) {}

float BackObjects::getSpeedFactor() const {
    return tuning().MAP_BACKOBJECT_VELOCITY_TIMES;
}

void BackObjects::updateList() {
    mapLoad(true);
    // This layer falls further behind the terrain with every piece, and would soon never reach a piece's columns before
    // the next one came. So each piece's objects begin where the layer has got to.
    if (const TileLayer* piece = getTileLayer()) {
        const int lag = piece->getStartX() - getFarColumn();
        for (const Ref<MapTile>& tile : getObjects()) tile->x -= lag;
    }
    fillLayer();
}

void BackObjects::showObject(MapTile& tile, const tileObject& object) {
    const Ref<ScaledSprite> sprite = pool_.getScaledSprite();
    if (sprite->initWithFile(GameManager::getResourceFileName("BackgroundObjects/" + object.fileName))) {
        showTile(tile, object, sprite);
    } else {
        tile.state = TILE_PASSED;
    }
}

}  // namespace nubbo
