#pragma once

#include "Architect/MyMenuLayer.h"
#include "Shop/Bag/ItemPlace.h"

namespace nubbo {

class InvenLayer;

/// The bubble beside a tapped item: equip or unequip it, or throw it away. Either button closes it.
class InvenPopupLayer : public MyMenuLayer {
public:
    /// `design` is where the item's button stands in its half of the page.
    void Initialize(InvenLayer* owner, ItemPlace place, Vec2 design);

private:
    ScaledMenu* addChoice(const std::string& name, Vec2 at, void (InvenPopupLayer::*act)());
    void equip();
    bool equipUtilItem();
    void unequip();
    void destroy();

    InvenLayer* owner_ = nullptr;
    ItemPlace place_{};
};

}  // namespace nubbo
