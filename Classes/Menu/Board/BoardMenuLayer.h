#pragma once

#include "Architect/MyMenuLayer.h"

namespace nubbo {

class PaddingScene;

/// The buttons over a board, beginning with the way back.
class BoardMenuLayer : public MyMenuLayer {
public:
    BoardMenuLayer();
    void Initialize(PaddingScene* scene) { scene_ = scene; }

    void setMenuEnabled(bool enabled) override { setButtonsEnabled(enabled); }
    void onBackKey() override;

private:
    PaddingScene* scene_ = nullptr;
};

}  // namespace nubbo
