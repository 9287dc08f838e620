#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "Architect/Widgets/ScaledMenu.h"

namespace nubbo {

/// A button for lists. It needs no menu and swallows nothing, so a touch that begins on it can still scroll the list;
/// a finger that moves far is a drag and not a tap.
class CCScrollLayerButton : public ScaledMenuItemImage, public TouchHandler {
public:
    using TapCallback = std::function<void(CCScrollLayerButton* button)>;
    /// Told of each press, and of each release whether or not it was a tap.
    using PressCallback = std::function<void(CCScrollLayerButton* button, bool pressed)>;

    static Ref<CCScrollLayerButton> buttonWithFrameName(const ButtonFrames& frames, TapCallback tapSelector,
                                                        PressCallback pressCallback = {});
    void initWithFrameName(const ButtonFrames& frames, TapCallback tapSelector, PressCallback pressCallback);

    void setIsTouchEnable(bool enabled) { isTouchEnable_ = enabled; }
    /// A press must begin inside this part of the window, such as the part where the list shows.
    void setTouchArea(const Rect& window) { touchArea_ = window; }
    void setScaledPositionInPixels(Vec2 design) { setPosition(designToWindow(design)); }
    Size getScaledContentSizeInPixels() const { return getScaledSize(); }

    /// A number for the list's own use, such as the row's index.
    void setUserData(std::intptr_t data) { userData_ = data; }
    std::intptr_t getUserData() const { return userData_; }

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

protected:
    void onWillEnter() override;
    void onWillExit() override;

private:
    TapCallback tapSelector_;
    PressCallback pressCallback_;
    std::intptr_t userData_ = 0;
    bool isTouchEnable_ = true;
    std::optional<Rect> touchArea_;
    /// The touch began on the button and has not moved far.
    bool isPressed_ = false;
    Vec2 touchBeganLocation_;
};

}  // namespace nubbo
