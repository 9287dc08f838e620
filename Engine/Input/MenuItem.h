// The buttons that a Menu holds.
#pragma once

#include <functional>
#include <vector>

#include "Scene/Node.h"

namespace engine {

/// Anchored at its centre.
class MenuItem : public Node {
public:
    using Callback = std::function<void(MenuItem* sender)>;

    explicit MenuItem(Callback callback = {});

    void setCallback(Callback callback) { callback_ = std::move(callback); }

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);
    /// Whether a finger is on it.
    bool isSelected() const { return selected_; }
    void setSelected(bool selected);

    /// Calls the callback, unless the item is disabled.
    virtual void activate();

    /// An item's pictures take its opacity.
    void setOpacity(std::uint8_t opacity) override;

protected:
    /// After the item was enabled, disabled, selected or let go.
    virtual void showState() {}

private:
    Callback callback_;
    bool enabled_ = true;
    bool selected_ = false;
};

/// A button with a picture for each state, as large as its normal one. A state without a picture shows the normal one.
class MenuItemImage : public MenuItem {
public:
    void setImages(Ref<Node> normal, Ref<Node> selected, Ref<Node> disabled = nullptr);
    Node* getNormalImage() const { return normal_.get(); }
    Node* getSelectedImage() const { return selected_.get(); }
    Node* getDisabledImage() const { return disabled_.get(); }

protected:
    void showState() override;

private:
    Ref<Node> normal_;
    Ref<Node> selected_;
    Ref<Node> disabled_;
};

/// Shows one of several items, and moves on to the next before each callback.
class MenuItemToggle : public MenuItem {
public:
    MenuItemToggle(std::vector<Ref<MenuItem>> items, Callback callback);

    int getSelectedIndex() const { return index_; }
    void setSelectedIndex(int index);

    void activate() override;

protected:
    void showState() override;

private:
    std::vector<Ref<MenuItem>> items_;
    int index_ = 0;
};

}  // namespace engine
