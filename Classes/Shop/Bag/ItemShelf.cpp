/*
 * Keeps the item buttons of one half of the bag, each paired with its place, so that a press can
 * be turned into a place and a place into its button. A redraw calls removeItemButtons and then
 * addItemButton for each place to show.
 */
#include "Shop/Bag/ItemShelf.h"

#include <algorithm>

#include "Shop/Bag/InvenLayer.h"
#include "Shop/ShopData.h"
#include "Shop/ShopWidgets.h"

namespace nubbo {

void ItemShelf::addItemButton(ItemPlace place, Vec2 design, int z) {
    const ZoItemReference* item = shop::findDefinition(place.getStack());
    if (!item) return;

    // A skin has a separate icon for when it is worn; in the grid it shows its ordinary one.
    const std::string& icon = place == kWornSkinPlace ? item->getSkinEquipIconFile() : item->getInvenIconFile();
    const auto onTap = [this, place, design](CCScrollLayerButton*) { owner_->showInvenPopupLayer(place, design); };
    const auto button = CCScrollLayerButton::buttonWithFrameName({icon}, onTap);
    button->setScaledPositionInPixels(design);
    addCountLabel(button.get(), place.getStack()->getCount());
    buttons_.push_back({place, addChild(button, z)});
}

void ItemShelf::removeItemButtons() {
    // The highlight is a child of its own and not in buttons_, so it would otherwise outlive the
    // button it marks.
    removeIconPushSprite();
    for (const ItemButton& item : buttons_) removeChild(item.button);
    buttons_.clear();
}

CCScrollLayerButton* ItemShelf::findItemButton(ItemPlace place) const {
    const auto item = std::ranges::find(buttons_, place, &ItemButton::place);
    return item == buttons_.end() ? nullptr : item->button;
}

std::optional<ItemPlace> ItemShelf::pressItemAt(Vec2 point) {
    for (const auto& [place, button] : buttons_) {
        if (!button->containsWindowPoint(point)) continue;
        // At most one item is lit at a time. A press that hits no button leaves an earlier
        // highlight alone.
        removeIconPushSprite();
        highlight_ = addSprite("UI_store_item_push.png", windowToDesign(button->getPosition()), button->getZOrder());
        return place;
    }
    return std::nullopt;
}

void ItemShelf::removeIconPushSprite() {
    if (highlight_) highlight_->removeFromParent();
}

void ItemShelf::setMenuEnabled(bool enabled) {
    setButtonsEnabled(enabled);
    setListButtonsEnabled(getChildren(), enabled);
}

}  // namespace nubbo
