#pragma once

#include <vector>

#include "Play/UI/Popups/PlayPopup.h"

namespace nubbo {

/// Opens the endless mode. Its three rows have room for missions, of which there are none.
class MissionLayer : public PlayPopup {
public:
    static Ref<MissionLayer> node() { return make<MissionLayer>(); }
    void Initialize(PlayScene* scene, bool dim);

private:
    void onTransitionFinished() override;
    void stampHeader();
    void shuffleMission();
    void play();

    ScaledSprite* header_ = nullptr;
    std::vector<ScaledSprite*> rows_;
};

}  // namespace nubbo
