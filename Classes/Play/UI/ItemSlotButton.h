#pragma once

#include "App/Prelude.h"
#include "Scene/Node.h"

namespace nubbo {

class Nubbo;
class ScaledBMLabel;
class ScaledMenu;
class ScaledSprite;
class ZoItemReference;

/// The HUD's button for the utility item in one equip slot, with its count and the time it still runs.
/// It knows its stack by slot number only, since a refill may replace the stack itself.
class ItemSlotButton : public Node {
public:
    ItemSlotButton(Nubbo& hero, int slot, const ZoItemReference& item, Vec2 centre);

    void setEnabled(bool enabled);
    /// Shows the inventory's count. False when the slot no longer holds this item.
    bool refreshCount();
    bool canOffer(int itemId) const { return itemId == itemId_ && getCount() > 0; }
    /// Pulses for a while, to draw the eye.
    void lightUp();
    /// Forgets the running item, without telling the hero.
    void reset();

private:
    /// -1 when the stack is gone.
    int getCount() const;
    void itemMenuSelector();
    void itemDurationCheckSelector(float seconds);
    void makeItemUsingMask();
    void removeItemUsingMask();
    void hideUtilBackLight();

    Nubbo& hero_;
    const int slot_;
    const int itemId_;
    const Vec2 centre_;
    /// In seconds.
    const float duration_;
    float remaining_ = 0;

    ScaledMenu* menu_;
    ScaledBMLabel* countLabel_;
    ScaledSprite* maskBack_;
    // These three come and go.
    ScaledSprite* mask_ = nullptr;
    ScaledSprite* inUse_ = nullptr;
    ScaledSprite* backlight_ = nullptr;
};

}  // namespace nubbo
