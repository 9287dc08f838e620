#pragma once

#include "Play/Boss/Common/BossScene.h"

namespace nubbo {

class Boss5Layer;

/// The last fight, and the only one in which the action button fires a weapon.
class Boss5Scene : public BossScene {
public:
    static Ref<Boss5Scene> node() { return create<Boss5Scene>(); }
    Boss5Scene();

    Boss5Layer* getFight() const { return fight_; }

    void nubboAttack(bool down) override;
    bool doWithItems(const tileObject* object) override;
    void setNubboFlying() override { flying_ = true; }
    void setNubboLanding() override { landed_ = flying_; }
    /// Whether the hero has touched down since it first took off. Only a restart forgets that.
    bool getNubboLanding() const { return landed_; }

private:
    BossLayer* addBossLayer() override;

    Boss5Layer* fight_ = nullptr;
    bool flying_ = false;
    bool landed_ = false;
};

}  // namespace nubbo
