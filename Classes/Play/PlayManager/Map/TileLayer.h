#pragma once

#include <string>
#include <vector>

#include "Play/PlayManager/Map/MapTile.h"

namespace nubbo {

class MapBytes;
class NubboMapReader;

/// A map layer of freely placed objects.
class TileLayer : public Object {
public:
    explicit TileLayer(std::string name) : name_(std::move(name)) {}

    /// Returns false when the body is damaged.
    virtual bool LoadFrom(const NubboMapReader& reader, MapBytes& bytes);

    const std::string& getName() const { return name_; }
    /// The world column of the map's first column.
    int getStartX() const { return startX_; }
    /// From left to right, and in file order within a column.
    const std::vector<Ref<MapTile>>& getTiles() const { return tiles_; }
    const std::vector<std::string>& getImageList() const { return images_; }
    /// Here `y` counts from 1, like a tile's own.
    virtual MapTile* getMapTile(int x, int y) const;

    /// Removes the tiles whose ids pass the test, and gives them back.
    std::vector<Ref<MapTile>> takeTiles(bool (*matches)(int id));

    /// Turns a chapter-local block id into that of the catalogue. A chapter below 0 counts as the first.
    static int getObjtctSourceID(int chapter, int id);

protected:
    int startX_ = 0;

private:
    std::string name_;
    std::vector<Ref<MapTile>> tiles_;
    std::vector<std::string> images_;
};

}  // namespace nubbo
