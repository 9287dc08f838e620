#pragma once

#include <optional>

#include "Architect/Event.h"
#include "Architect/MyMenuLayer.h"
#include "Shop/Bag/ItemPlace.h"
#include "Shop/ShopTutorial.h"

namespace nubbo {

class InvenListLayer;
class InvenSlotLayer;
class ShopScene;

/// The bag's page: the profile above the grid. It hosts the item popup, and runs the dragging of items between the
/// two (InvenLayerDrag.cpp). It sees every touch before they do, and swallows none.
class InvenLayer : public MyMenuLayer, public EventListener {
public:
    explicit InvenLayer(ShopScene* owner);

    ShopScene* getParentScene() const { return owner_; }
    /// Shows the inventory as it is now, in both halves.
    void refresh();
    /// Puts a stack in an equip slot or a skin on the hero. A skin whose pack is missing is fetched instead.
    bool equip(ItemPlace source, ItemPlace target);
    void askToDestroy(ItemPlace place);
    /// Has the tutorial point at a stack, or ends it if there is none at the place.
    void guideTo(ItemPlace place, ShopTutorialStep step);

    /// `design` is where the item's button stands in its half.
    void showInvenPopupLayer(ItemPlace place, Vec2 design);
    void hideInvenPopupLayer();
    bool isHoldingItem() const { return dragState_ == DragState::Pressed || dragState_ == DragState::Dragging; }

    void setMenuEnabled(bool enabled) override;
    void onEvent(const Event& event) override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

protected:
    void onTransitionFinished() override;
    void onExit() override { hideInvenPopupLayer(); }
    void onTouchesLost() override { endDrag(); }

private:
    /// A press becomes a drag when it is held for a moment, and a swipe of the grid when it moves off before that.
    enum class DragState { Idle, Pressed, Dragging, Swiping };

    void turnPage(int direction);

    void setDragOnSelector() { dragState_ = DragState::Dragging; }
    void dragTo(Vec2 point);
    void setChangePageSelector();
    std::optional<ItemPlace> findDropPlace(Vec2 point) const;
    void dropItem(ItemPlace source, ItemPlace target);
    void removeIconPushSprites();
    void endDrag();

    ShopScene* owner_;
    InvenSlotLayer* slotLayer_;
    InvenListLayer* listLayer_;
    Weak<Node> popup_;

    DragState dragState_ = DragState::Idle;
    Touch dragStart_;
    ItemPlace dragSource_{};
    Weak<Node> dragCopy_;
    /// -1 or 1 while the item is held at the left or right edge.
    int flipDirection_ = 0;
};

}  // namespace nubbo
