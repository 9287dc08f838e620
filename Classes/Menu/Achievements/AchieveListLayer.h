#pragma once

#include "Menu/Board/BoardListLayer.h"

namespace nubbo {

struct ZoAchieve;

/// A row for each achievement that is not hidden; those still to be earned are under a lock.
class AchieveListLayer : public BoardListLayer {
public:
    static Ref<AchieveListLayer> node() { return make<AchieveListLayer>(); }
    AchieveListLayer();

    /// Gives the points of the earned rows. Once shown, an achievement is no longer new.
    int makeAchieveList();

private:
    static Ref<CCScrollLayerButton> makeAchieveListItem(const ZoAchieve& achievement);
};

}  // namespace nubbo
