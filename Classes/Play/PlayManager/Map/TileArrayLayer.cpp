/*
 * Loads a layer that stores one id for every cell. All ids are read first, trimTo then shrinks the
 * size to the used part, and only the cells within it become tiles.
 */
#include "Play/PlayManager/Map/TileArrayLayer.h"

#include <algorithm>

#include "App/Logger.h"
#include "Play/PlayManager/Map/MapBytes.h"
#include "Play/PlayManager/Map/NubboMapReader.h"

namespace nubbo {

bool TileArrayLayer::LoadFrom(const NubboMapReader& reader, MapBytes& bytes) {
    startX_ = reader.getXOffset();
    width_ = bytes.readUTF8KeyInt("Width");
    height_ = bytes.readUTF8KeyInt("Height");
    if (width_ <= 0 || height_ <= 0) width_ = height_ = 0;
    // The product is formed in 64 bits and checked against the bytes left before it sizes the
    // vector.
    if (!bytes.expect(std::int64_t{width_} * height_, MapBytes::kIntegerSize)) return false;

    // trimTo changes width_, but the ids keep the file's row length. With 10 columns trimmed to 7,
    // row 2, column 3 is still id 23, not 17.
    const int stride = width_;
    std::vector<int> ids(stride * height_);
    for (int& id : ids) id = getObjtctSourceID(reader.getChapter(), bytes.readInteger());
    trimTo(ids);

    cells_.reserve(width_ * height_);
    for (int row = 0; row < height_; ++row) {
        for (int column = 0; column < width_; ++column) {
            cells_.push_back(make<MapTile>(startX_ + column, row, ids[row * stride + column]));
        }
    }
    Logger::log("mapWidth : ", width_);
    Logger::log("mapHeight : ", height_);
    return true;
}

void TileArrayLayer::trimTo(const std::vector<int>& ids) {
    int usedWidth = 0;
    int usedHeight = 0;
    for (int cell = 0; cell < std::ssize(ids); ++cell) {
        if (ids[cell] == OBJECT_NONE) continue;
        usedWidth = std::max(usedWidth, cell % width_ + 1);
        // Cells come in rising order, so the last used one gives the height without a maximum. In
        // a grid 10 wide, cell 23 makes the height 3 and the width at least 4.
        usedHeight = cell / width_ + 1;
    }
    // A grid with nothing in it keeps its size.
    if (usedWidth == 0) return;
    width_ = usedWidth;
    height_ = usedHeight;
}

}  // namespace nubbo
