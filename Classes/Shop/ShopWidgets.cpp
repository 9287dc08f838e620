/*
 * Helpers that act on nodes the pages have already built, and keep no state of their own.
 */
#include "Shop/ShopWidgets.h"

#include "Architect/CCScrollLayerButton.h"

namespace nubbo {

void addCountLabel(Node* icon, int count) {
    // A skin's count of -1 writes nothing.
    if (count > 0) inside(icon).addBitmapText(std::to_string(count), kItemCountFont, {93, 25}, 1);
}

void setListButtonsEnabled(const std::vector<Ref<Node>>& nodes, bool enabled) {
    for (const Ref<Node>& node : nodes) {
        // Nodes of other types are passed over.
        if (auto* button = dynamic_cast<CCScrollLayerButton*>(node.get())) button->setIsTouchEnable(enabled);
    }
}

void showToggleOpen(MenuItemToggle* toggle, bool open) {
    toggle->setSelectedIndex(open ? 1 : 0);
    toggle->setEnabled(!open);
}

}  // namespace nubbo
