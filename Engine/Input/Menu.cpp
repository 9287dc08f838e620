/*
 * Turns one finger's touch into a press: the beginning selects the item under it, moves change the
 * selection, and the end activates what is still selected. tracking_ stays true while the finger
 * is off every item, so it can slide back onto one. touchId_ means something only while tracking_
 * is true.
 */
#include "Input/Menu.h"

namespace engine {

Menu::Menu(std::initializer_list<Ref<MenuItem>> items) {
    // The items stand around the menu's position, so that is also what it scales about.
    setAnchor({0, 0});
    enableTargetedTouches(kMenuTouchPriority, Swallow::Yes);
    for (const Ref<MenuItem>& item : items) addChild(item);
}

MenuItem* Menu::getItem() const {
    for (const Ref<Node>& child : getChildren()) {
        if (auto* item = dynamic_cast<MenuItem*>(child.get())) return item;
    }
    return nullptr;
}

void Menu::cancelPress() {
    tracking_ = false;
    select(nullptr);
}

bool Menu::onTouchBegan(const Touch& touch) {
    // A second finger is refused while another is tracked, but a new beginning with the tracked id
    // starts the press over.
    if (!isTouchEnabled() || !isShown() || (tracking_ && !isTracking(touch))) return false;
    select(findItemAt(touch.location));
    tracking_ = selected_ != nullptr;
    touchId_ = touch.id;
    return tracking_;
}

void Menu::onTouchMoved(const Touch& touch) {
    if (isTracking(touch)) select(findItemAt(touch.location));
}

void Menu::onTouchEnded(const Touch& touch) {
    if (!isTracking(touch)) return;
    // Held here because cancelPress clears selected_, and the press must be over before the
    // callback runs. The last beginning or move chose the item; the location of the end is not
    // looked at.
    const Ref<MenuItem> item = selected_;
    cancelPress();
    if (item && isShown()) item->activate();
}

void Menu::onTouchCancelled(const Touch& touch) {
    if (isTracking(touch)) cancelPress();
}

MenuItem* Menu::findItemAt(Vec2 location) const {
    // Where items overlap, the first in child order wins.
    for (const Ref<Node>& child : getChildren()) {
        auto* item = dynamic_cast<MenuItem*>(child.get());
        if (item && item->isVisible() && item->isEnabled() && item->containsWindowPoint(location)) return item;
    }
    return nullptr;
}

void Menu::select(MenuItem* item) {
    if (selected_ == item) return;
    if (selected_) selected_->setSelected(false);
    selected_ = item;
    if (selected_) selected_->setSelected(true);
}

}  // namespace engine
