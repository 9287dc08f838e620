#pragma once

#include "Architect/BaseMenuControl.h"
#include "Architect/CCMaskLayer.h"

namespace nubbo {

/// Screens find the current step by this tag, and add it at this z.
inline constexpr int kShopTutorialTag = 34039;
inline constexpr int kShopTutorialZ = 100;

/// One step of the guided first visit to the shop: all is dark but the control to press, and a balloon says why.
/// The screen itself switches its other controls off.
class ShopTutorialLayer : public CCMaskLayer {
public:
    static Ref<ShopTutorialLayer> node() { return make<ShopTutorialLayer>(); }

    /// `hole` and `balloon` are on the design canvas, and steps count from 1. With `reenableOwner`, the owner's menus
    /// are switched on again when the step leaves the stage.
    void Initialize(BaseMenuControl* owner, const Rect& hole, Vec2 balloon, int step, bool reenableOwner);

protected:
    void onExit() override;

private:
    Weak<Node> ownerToReenable_;
};

}  // namespace nubbo
