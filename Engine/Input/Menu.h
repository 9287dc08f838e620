#pragma once

#include <initializer_list>

#include "Input/MenuItem.h"
#include "Scene/Layer.h"

namespace engine {

/// Between modal popups and everything else.
inline constexpr int kMenuTouchPriority = -128;

/// A layer whose children are buttons, placed around its position. It swallows only a touch that hits one, and
/// takes none while it is hidden or its touches are switched off (setTouchEnabled), which also ends a press.
class Menu : public Layer {
public:
    explicit Menu(std::initializer_list<Ref<MenuItem>> items = {});

    /// The first item, which for most menus is the only one.
    MenuItem* getItem() const;

    /// Ends a press in progress without activating its item.
    void cancelPress();

    // Public, so that a modal popup can pass on the touches that it took.
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

protected:
    void onEnter() override { cancelPress(); }
    void onTouchesLost() override { cancelPress(); }

private:
    MenuItem* findItemAt(Vec2 location) const;
    void select(MenuItem* item);
    bool isTracking(const Touch& touch) const { return tracking_ && touch.id == touchId_; }

    bool tracking_ = false;
    int touchId_ = 0;
    Ref<MenuItem> selected_;
};

}  // namespace engine
