/*
 * Declares the first boss's scene, which creates the fight layer and keeps a plain pointer to it
 * for laser tests.
 */
#pragma once

#include "Play/Boss/Common/BossScene.h"

namespace nubbo {

class Boss1Layer;

class Boss1Scene : public BossScene {
public:
    static Ref<Boss1Scene> node() { return create<Boss1Scene>(); }
    Boss1Scene();

    bool checkNubboLaserCollision(ScaledSprite* laser, bool shake) override;

private:
    BossLayer* addBossLayer() override;

    Boss1Layer* fight_ = nullptr;
};

}  // namespace nubbo
