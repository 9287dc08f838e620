#pragma once

#include <cstddef>
#include <string>

#include "Play/World/MovingLayer.h"

namespace nubbo {

/// The far wall: a list of pictures, placed edge to edge and repeated for ever.
class BackGrounds : public MovingLayer {
public:
    static Ref<BackGrounds> node() { return make<BackGrounds>(); }

    void Initialize(PlayScene* scene) override;
    void fillLayer() override;
    void mapLoad(bool next) override;
    void reset(bool next) override;
    void moveToRepairPoint(Vec2 point) override;

private:
    float getSpeedFactor() const override;
    void startWallAt(float left);
    void appendWall(float left);

    std::vector<std::string> images_;
    std::size_t nextImage_ = 0;
    /// From left to right.
    std::vector<ScaledSprite*> walls_;
};

}  // namespace nubbo
