#pragma once

#include <optional>

#include "Architect/CCScrollLayerButton.h"
#include "Architect/MyMenuLayer.h"
#include "Shop/Bag/ItemPlace.h"

namespace nubbo {

class InvenLayer;

/// A half of the bag's page: it shows stacks as buttons, which are tapped or dragged. Points are in window pixels.
class ItemShelf : public MyMenuLayer {
public:
    explicit ItemShelf(InvenLayer* owner) : owner_(owner) {}

    /// The place of the stack under the point, which lights up until removeIconPushSprite.
    std::optional<ItemPlace> pressItemAt(Vec2 point);
    void removeIconPushSprite();
    /// Where the stack would go if it were let go at the point; nothing when this half would not take it there.
    virtual std::optional<ItemPlace> findDropPlace(ItemPlace source, Vec2 point) const = 0;

    /// Null when no stack shows at the place.
    CCScrollLayerButton* findItemButton(ItemPlace place) const;
    void setMenuEnabled(bool enabled) override;

protected:
    /// Adds nothing for a place that is empty, or whose item has no definition.
    void addItemButton(ItemPlace place, Vec2 design, int z);
    void removeItemButtons();

    InvenLayer* owner_;

private:
    struct ItemButton {
        ItemPlace place;
        CCScrollLayerButton* button;
    };

    std::vector<ItemButton> buttons_;
    Weak<Node> highlight_;
};

}  // namespace nubbo
