// The everyday chores of building a screen, one line each. Including this brings in all the scaled widgets.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "Actions/Actions.h"
#include "App/Messages.h"
#include "Architect/Widgets/ScaledLabel.h"
#include "Architect/Widgets/ScaledMenu.h"
#include "Architect/Widgets/ScaledSprite.h"

namespace nubbo {

inline constexpr Color kDialogTextColor{96, 38, 15};
inline constexpr char kDialogFont[] = "Font/NanumB.ttf";

/// How a TrueType text looks, in design pixels, as in {.size = 24, .box = {272, 125}, .align = TextAlign::Left}.
struct TextLook {
    float size = 27;
    /// The text wraps inside it. Without one, the label is as large as its text.
    Size box = {};
    TextAlign align = TextAlign::Centre;
    Color color = kDialogTextColor;
};

/// Adds widgets to a node. Screens, menu layers and popups are Widgets themselves; any other node is reached with
/// on() or inside(). Each function gives the new child, which is never null: what is missing is reported and empty.
class Widgets {
public:
    enum class Space { Design, Inner };

    explicit Widgets(Node* parent, Space space = Space::Design) : widgetParent_(parent), space_(space) {}
    virtual ~Widgets() = default;

    /// A frame of a sheet that has been loaded; "" gives an empty sprite.
    ScaledSprite* addSprite(std::string_view frame, Vec2 at, int z = 0);
    /// An image file, in the variant that fits the device.
    ScaledSprite* addPicture(const std::string& file, Vec2 at, int z = 0);
    /// A canvas-sized image file, stretched over the whole window.
    ScaledSprite* addBackground(const std::string& file, int z = 0);
    /// An empty sprite that plays the animation for ever.
    ScaledSprite* addAnimation(std::string_view name, Vec2 at, int z = 0);
    ScaledSprite* addAnimation(Ref<Animation> animation, Vec2 at, int z = 0);

    ScaledTTFLabel* addText(const std::string& text, Vec2 at, const TextLook& style = {}, int z = 0);
    /// Bitmap labels scale themselves, so `font` is the full-size font on every device.
    ScaledBMLabel* addBitmapText(const std::string& text, const std::string& font, Vec2 at, int z = 0);

    /// A menu of one item. It joins the buttons of the nearest screen, menu layer or popup at or above the node.
    ScaledMenu* addButton(const ButtonFrames& frames, Vec2 at, std::function<void()> onTap, int z = 0);
    /// The same for an item made elsewhere, such as a toggle.
    ScaledMenu* addMenu(Ref<MenuItem> item, Vec2 at, int z = 0);

    /// Switches all the buttons that have joined. Switching off ends a press in progress without a tap.
    void setButtonsEnabled(bool enabled);

protected:
    /// The buttons that have joined and are still in place, oldest first.
    std::vector<Ref<Menu>> getMenus() const;

private:
    bool isInner() const { return space_ == Space::Inner; }
    Ref<ScaledSprite> makeSprite() const;
    template <class T>
    T* place(const Ref<T>& widget, Vec2 at, int z);

    Node* widgetParent_;
    Space space_;
    std::vector<Weak<Menu>> menus_;
};

/// For a node that is not scaled, such as a plain layer: points are on the design canvas.
inline Widgets on(Node* parent) {
    return Widgets(parent);
}

/// For a scaled sprite or button: points are in its full-size picture, from the lower left.
inline Widgets inside(Node* parent) {
    return Widgets(parent, Widgets::Space::Inner);
}

}  // namespace nubbo
