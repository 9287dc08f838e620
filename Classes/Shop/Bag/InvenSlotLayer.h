#pragma once

#include "Shop/Bag/ItemShelf.h"

namespace nubbo {

/// What the player takes along on a run: the worn skin, a level for each form, and the three equip slots.
class InvenSlotLayer : public ItemShelf {
public:
    explicit InvenSlotLayer(InvenLayer* owner);

    /// Draws all that can change anew, which also closes a pull-down.
    void updateSlot();
    std::optional<ItemPlace> findDropPlace(ItemPlace source, Vec2 point) const override;

protected:
    void onEnter() override { updateSlot(); }

private:
    struct Form;

    void addSlot(int slot);
    void makePullDown(const Form& form);

    static const Form kForms[];

    Node* skinFrame_;
    std::array<Node*, kEquipSlotCount> slotFrames_{};
    /// Holds the levels, the locks and the open pull-down.
    Node* overlay_;
};

}  // namespace nubbo
