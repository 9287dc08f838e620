#pragma once

#include "Architect/MyMenuLayer.h"

namespace nubbo {

/// Ahead of every menu.
inline constexpr int kModalTouchPriority = -10000;

/// A window on top of the running screen. Modal popups are asked for touches in the order in which they are drawn,
/// the topmost first, however and whenever each was added, but for one that is asked before the popups already shown.
class PopupLayer : public MyMenuLayer {
public:
    /// `dim` darkens what lies below; a `modal` popup takes every touch while it is on stage.
    void Initialize(bool dim, bool modal);

    bool isModal() const { return modal_; }
    /// Call before adding it: it is asked before the popups already shown, also those drawn over it, as the lock
    /// screen is, so that nothing answers while a request runs. Those that come later take their place by the drawing
    /// order as ever: under it, behind it; over it, ahead of it.
    void askBeforePopupsShown() { asksBeforePopupsShown_ = true; }
    bool onTouchBegan(const Touch&) override { return modal_ && getParent(); }
    /// A modal popup takes its place in the touch order, and cancels the presses that began below it before it came;
    /// a subclass calls this first.
    void onEnter() override;

protected:
    /// Null when the popup is not dimmed.
    Node* dimLayer_ = nullptr;

private:
    bool modal_ = false;
    bool asksBeforePopupsShown_ = false;
};

}  // namespace nubbo
