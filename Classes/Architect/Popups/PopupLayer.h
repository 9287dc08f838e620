#pragma once

#include "Architect/MyMenuLayer.h"

namespace nubbo {

/// Ahead of every menu.
inline constexpr int kModalTouchPriority = -10000;

/// A window on top of the running screen. Modal popups are asked for touches in the order in which they are drawn,
/// the topmost first, however and whenever each was added.
class PopupLayer : public MyMenuLayer {
public:
    /// `dim` darkens what lies below; a `modal` popup takes every touch while it is on stage.
    void Initialize(bool dim, bool modal);

    bool isModal() const { return modal_; }
    bool onTouchBegan(const Touch&) override { return modal_ && getParent(); }
    /// A modal popup takes its place in the touch order, and cancels the presses that began below it before it came;
    /// a subclass calls this first.
    void onEnter() override;

protected:
    /// Null when the popup is not dimmed.
    Node* dimLayer_ = nullptr;

private:
    bool modal_ = false;
};

}  // namespace nubbo
