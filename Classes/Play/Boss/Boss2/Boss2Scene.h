#pragma once

#include "Play/Boss/Common/BossScene.h"

namespace nubbo {

class Boss2Layer;

class Boss2Scene : public BossScene {
public:
    static Ref<Boss2Scene> node() { return create<Boss2Scene>(); }
    Boss2Scene();

    /// False when a bomb is left to hurt the hero.
    bool doWithItems(const tileObject* object) override;

private:
    BossLayer* addBossLayer() override;

    Boss2Layer* fight_ = nullptr;
};

}  // namespace nubbo
