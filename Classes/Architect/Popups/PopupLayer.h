#pragma once

#include "Architect/MyMenuLayer.h"

namespace nubbo {

/// Ahead of every menu. Among popups, the newest is asked first.
inline constexpr int kModalTouchPriority = -10000;

/// A window on top of the running screen.
class PopupLayer : public MyMenuLayer {
public:
    /// `dim` darkens what lies below; a `modal` popup takes every touch while it is on stage.
    void Initialize(bool dim, bool modal);

    bool onTouchBegan(const Touch&) override { return modal_ && getParent(); }
    /// A modal popup cancels the presses that began below it before it came; a subclass calls this first.
    void onEnter() override;

protected:
    /// Null when the popup is not dimmed.
    Node* dimLayer_ = nullptr;

private:
    bool modal_ = false;
};

}  // namespace nubbo
