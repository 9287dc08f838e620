#pragma once

#include "Play/Boss/Common/BossScene.h"

namespace nubbo {

class Boss4BlockLayer;
class Boss4Layer;

/// A closed room in place of a map: the hero runs on the spot, on a conveyor belt. The scene stands between the belt,
/// which has the switch, and the fight, which has the magnet.
class Boss4Scene : public BossScene {
public:
    static Ref<Boss4Scene> node() { return create<Boss4Scene>(); }
    Boss4Scene();

    bool init() override;
    void startPlaying(bool fresh) override;
    void pauseLayers(bool all) override;
    void resumeLayers(bool all) override;

    bool getIsMagnetOn() const;
    void turnOnMagnet();
    void turnOffSwitch();
    void shakeLayers();
    void pauseBossBlockLayer();

private:
    BossLayer* addBossLayer() override;
    void reset() override;
    void resumeBossBlockLayer();

    Boss4Layer* fight_ = nullptr;
    Boss4BlockLayer* beltLayer_ = nullptr;
};

}  // namespace nubbo
