/*
 * Keeps a button's enabled and selected flags, calls showState whenever one is set, and runs the
 * callback on activate. The image button answers showState by making one picture visible, while
 * the toggle passes its flags on to the items it holds. Both call their own showState by its
 * qualified name when their contents change, which needs no virtual dispatch and so also works
 * from the toggle's constructor.
 */
#include "Input/MenuItem.h"

namespace engine {

MenuItem::MenuItem(Callback callback) : callback_(std::move(callback)) {
    setAnchor({0.5f, 0.5f});
}

void MenuItem::setEnabled(bool enabled) {
    enabled_ = enabled;
    showState();
}

void MenuItem::setSelected(bool selected) {
    selected_ = selected;
    showState();
}

void MenuItem::activate() {
    // A copy, because the callback may replace itself.
    if (const Callback callback = callback_; enabled_ && callback) callback(this);
}

void MenuItem::setOpacity(std::uint8_t opacity) {
    Node::setOpacity(opacity);
    for (const Ref<Node>& child : getChildren()) child->setOpacity(opacity);
}

void MenuItemImage::setImages(Ref<Node> normal, Ref<Node> selected, Ref<Node> disabled) {
    for (const Ref<Node>& image : {normal_, selected_, disabled_}) removeChild(image.get());
    normal_ = std::move(normal);
    selected_ = std::move(selected);
    disabled_ = std::move(disabled);
    // Set before the pictures are placed, because each is put at the centre of this size.
    setContentSize(normal_ ? normal_->getContentSize() : Size{});

    // Under the labels and badges that callers add, whenever they add them.
    constexpr int kImageZ = -1;
    for (const Ref<Node>& image : {normal_, selected_, disabled_}) {
        if (!image) continue;
        image->setAnchor({0.5f, 0.5f});
        image->setPosition(getContentSize().centre());
        addChild(image, kImageZ);
    }
    MenuItemImage::showState();
}

void MenuItemImage::showState() {
    // Disabled outranks selected. An item that is both, and has no disabled picture, shows the
    // normal one and not the selected one.
    const Ref<Node>& wanted = !isEnabled() ? disabled_ : isSelected() ? selected_ : normal_;
    const Node* shown = wanted ? wanted.get() : normal_.get();
    for (Node* image : {normal_.get(), selected_.get(), disabled_.get()}) {
        if (image) image->setVisible(image == shown);
    }
}

MenuItemToggle::MenuItemToggle(std::vector<Ref<MenuItem>> items, Callback callback)
    : MenuItem(std::move(callback)), items_(std::move(items)) {
    for (const Ref<MenuItem>& item : items_) addChild(item);
    setSelectedIndex(0);
}

void MenuItemToggle::setSelectedIndex(int index) {
    // With no items even 0 is out of range, so the constructor may pass 0 for an empty list, and
    // index_ stays 0.
    if (index < 0 || index >= std::ssize(items_)) return;
    index_ = index;
    setContentSize(items_[index]->getContentSize());
    items_[index]->setPosition(getContentSize().centre());
    MenuItemToggle::showState();
}

void MenuItemToggle::activate() {
    // With three items, 0 goes to 1, 1 to 2, and 2 back to 0. A disabled toggle stays where it is.
    if (isEnabled()) setSelectedIndex(index_ + 1 < std::ssize(items_) ? index_ + 1 : 0);
    MenuItem::activate();
}

void MenuItemToggle::showState() {
    for (const Ref<MenuItem>& item : items_) {
        item->setVisible(item == items_[index_]);
        // Hidden items get the flags too, so that each already has the right look when its turn
        // comes.
        item->setEnabled(isEnabled());
        item->setSelected(isSelected());
    }
}

}  // namespace engine
