#pragma once

#include <optional>

#include "Architect/MyMenuLayer.h"

namespace nubbo {

class SelectLayer;

/// The strip that carries every chapter's stage buttons, a canvas-wide page for each. However a touch ends, the strip
/// comes to rest on a page, and its owner hears which.
class StageLayer : public MyMenuLayer {
public:
    static Ref<StageLayer> node() { return make<StageLayer>(); }
    StageLayer() { setTouchEnabled(true); }
    void Initialize(SelectLayer* owner) { owner_ = owner; }

    /// Builds all buttons afresh from the player's progress.
    void updateStageLayer();
    /// Jumps to a page.
    void setChapterScreen(int chapter);
    /// Slides to a page and tells the owner at once. A chapter that does not exist is ignored.
    void changeChapterScreen(int chapter);

    /// The buttons alone.
    void setStageMenuTouchEnabled(bool enabled);
    /// The buttons and swiping.
    void setMenuEnabled(bool enabled) override;

    void onTouchesBegan(Touches touches) override;
    void onTouchesMoved(Touches touches) override;
    void onTouchesEnded(Touches touches) override;
    void onTouchesCancelled(Touches touches) override;

protected:
    void onEnter() override { updateStageLayer(); }
    void onTouchesLost() override;

private:
    struct Drag {
        int touchId;
        float startX;
        float lastX;
        bool moved = false;
    };

    const Touch* findDraggingTouch(Touches touches) const;
    int getPageAfterDrag(float distance) const;
    void settleOn(int chapter);

    SelectLayer* owner_ = nullptr;
    /// The page that the strip rests on or is sliding to.
    int page_ = 0;
    std::optional<Drag> drag_;
};

}  // namespace nubbo
