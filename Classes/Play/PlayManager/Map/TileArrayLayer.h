#pragma once

#include "Play/PlayManager/Map/TileLayer.h"

namespace nubbo {

/// A map layer with a tile in every cell, without the empty columns at its end and the empty rows at its top.
class TileArrayLayer final : public TileLayer {
public:
    using TileLayer::TileLayer;

    bool LoadFrom(const NubboMapReader& reader, MapBytes& bytes) override;

    int getWidth() const { return width_; }
    int getHeight() const { return height_; }
    /// The first world column after the grid.
    int getEndX() const { return startX_ + width_; }
    const std::vector<Ref<MapTile>>& getCells() const { return cells_; }

    /// Here `row` counts from 0. Null outside the grid.
    MapTile* getMapTile(int x, int row) const override {
        const int column = x - startX_;
        if (column < 0 || column >= width_ || row < 0 || row >= height_) return nullptr;
        return cells_[row * width_ + column].get();
    }

private:
    void trimTo(const std::vector<int>& ids);

    /// Row by row, from the lowest.
    std::vector<Ref<MapTile>> cells_;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace nubbo
