// Buttons that fit themselves to the device. The usual button is one item in a menu of its own.
#pragma once

#include <initializer_list>
#include <string>

#include "App/ScreenMetrics.h"
#include "Input/Menu.h"

namespace engine {
class Texture;
}

namespace nubbo {

/// The sprite frames of a button. Those left empty show the normal one.
struct ButtonFrames {
    std::string normal;
    std::string selected = {};
    std::string disabled = {};
};

class ScaledMenuItemImage : public MenuItemImage {
public:
    static Ref<ScaledMenuItemImage> itemFromNormalImage(const ButtonFrames& frames, Callback callback);
    static Ref<ScaledMenuItemImage> itemFromTexture(Ref<Texture> texture, Callback callback);

    /// Leaves the item's scale as it is.
    void initFromNormalImage(const ButtonFrames& frames, Callback callback);
};

class ScaledMenuItemToggle : public MenuItemToggle {
public:
    using MenuItemToggle::MenuItemToggle;

    /// Shows the first of `states`, of which there must be one at least.
    static Ref<ScaledMenuItemToggle> itemWithTarget(Callback callback, std::initializer_list<ButtonFrames> states);
};

/// The menu itself is not scaled; its items are.
class ScaledMenu : public Menu {
public:
    using Menu::Menu;

    static Ref<ScaledMenu> menuWithItems(std::initializer_list<Ref<MenuItem>> items) { return make<ScaledMenu>(items); }
    static Ref<ScaledMenu> menuWithItem(Ref<MenuItem> item) { return menuWithItems({item}); }

    void setScaledPositionInPixels(Vec2 design) { setPosition(designToWindow(design)); }
};

}  // namespace nubbo
