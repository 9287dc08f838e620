#pragma once

#include "Menu/Board/BoardMenuLayer.h"

namespace nubbo {

/// Leads to the game's own pages on the social networks.
class NoticeMenuLayer : public BoardMenuLayer {
public:
    static Ref<NoticeMenuLayer> node() { return make<NoticeMenuLayer>(); }
    NoticeMenuLayer();
};

}  // namespace nubbo
