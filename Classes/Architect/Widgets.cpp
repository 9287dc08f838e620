/*
 * Makes sprites, labels and buttons and puts them under the current parent, at positions given on
 * the design canvas. They all pass through place, which converts the position to suit an inner
 * parent or the window. Menus are also noted, by weak reference, in the nearest Widgets above
 * them; getMenus and setButtonsEnabled work from that list, and dialogs use it to pass touches on.
 */
#include "Architect/Widgets.h"

#include "App/GameManager.h"
#include "Graphics/Animation.h"

namespace nubbo {

template <class T>
T* Widgets::place(const Ref<T>& widget, Vec2 at, int z) {
    widget->setPosition(isInner() ? toInner(at) : designToWindow(at));
    return widgetParent_->addChild(widget, z);
}

Ref<ScaledSprite> Widgets::makeSprite() const {
    return make<ScaledSprite>(isInner() ? ScaledSpriteType::Inner : ScaledSpriteType::Normal);
}

ScaledSprite* Widgets::addSprite(std::string_view frame, Vec2 at, int z) {
    ScaledSprite* sprite = place(makeSprite(), at, z);
    // With an empty name the sprite has no frame yet, and the caller sets one.
    if (!frame.empty()) sprite->setFrame(frame);
    return sprite;
}

ScaledSprite* Widgets::addPicture(const std::string& file, Vec2 at, int z) {
    ScaledSprite* sprite = place(makeSprite(), at, z);
    sprite->initWithFile(GameManager::getResourceFileName(file));
    return sprite;
}

ScaledSprite* Widgets::addBackground(const std::string& file, int z) {
    // The type is Back even under an inner parent, unlike the other sprites here.
    ScaledSprite* sprite = place(make<ScaledSprite>(ScaledSpriteType::Back), kDesignCentre, z);
    sprite->initWithFile(GameManager::getResourceFileName(file));
    return sprite;
}

ScaledSprite* Widgets::addAnimation(std::string_view name, Vec2 at, int z) {
    ScaledSprite* sprite = place(makeSprite(), at, z);
    sprite->run(animateForever(name));
    return sprite;
}

ScaledSprite* Widgets::addAnimation(Ref<Animation> animation, Vec2 at, int z) {
    ScaledSprite* sprite = place(makeSprite(), at, z);
    sprite->run(animateForever(std::move(animation)));
    return sprite;
}

ScaledTTFLabel* Widgets::addText(const std::string& text, Vec2 at, const TextLook& style, int z) {
    auto label = ScaledTTFLabel::labelWithString(text, style.box, style.align, kDialogFont, style.size, isInner());
    label->setColor(style.color);
    return place(label, at, z);
}

ScaledBMLabel* Widgets::addBitmapText(const std::string& text, const std::string& font, Vec2 at, int z) {
    return place(ScaledBMLabel::labelWithString(text, font, isInner()), at, z);
}

ScaledMenu* Widgets::addButton(const ButtonFrames& frames, Vec2 at, std::function<void()> onTap, int z) {
    auto item = ScaledMenuItemImage::itemFromNormalImage(frames, [onTap = std::move(onTap)](MenuItem*) {
        // A button may have no action; a tap on it then does nothing.
        if (onTap) onTap();
    });
    if (isInner()) item->setScale(1);
    return addMenu(item, at, z);
}

ScaledMenu* Widgets::addMenu(Ref<MenuItem> item, Vec2 at, int z) {
    ScaledMenu* menu = place(ScaledMenu::menuWithItem(std::move(item)), at, z);
    // The parent may be a plain node, so the search climbs from it to the first Widgets. Such a
    // node must already hang in the tree: otherwise the menu is added but not noted, and
    // setButtonsEnabled does not reach it.
    for (Node* node = widgetParent_; node; node = node->getParent()) {
        if (auto* owner = dynamic_cast<Widgets*>(node)) {
            // Entries of destroyed menus are dropped here, so the list does not grow as buttons
            // come and go.
            std::erase_if(owner->menus_, [](const Weak<Menu>& known) { return !known; });
            owner->menus_.emplace_back(menu);
            break;
        }
    }
    return menu;
}

void Widgets::setButtonsEnabled(bool enabled) {
    // Affects the menus present now; one added later keeps its own state.
    for (const Ref<Menu>& menu : getMenus()) menu->setTouchEnabled(enabled);
}

std::vector<Ref<Menu>> Widgets::getMenus() const {
    std::vector<Ref<Menu>> menus;
    for (const Weak<Menu>& menu : menus_) {
        // A menu taken off its parent but still referenced elsewhere is left out. The copies
        // returned are strong, so a caller may add or remove menus while going through them.
        if (menu && menu->getParent()) menus.emplace_back(menu.get());
    }
    return menus;
}

}  // namespace nubbo
