#pragma once

#include "Play/Boss/Common/BossScene.h"

namespace nubbo {

class Boss3Layer;

/// A chase over a map with a goal, like any stage's.
class Boss3Scene : public BossScene {
public:
    static Ref<Boss3Scene> node() { return create<Boss3Scene>(); }
    Boss3Scene();

    void setVisionLayer(bool on, bool remove) override;
    void clearBoss() override;

private:
    BossLayer* addBossLayer() override;

    Boss3Layer* fight_ = nullptr;
};

}  // namespace nubbo
