#pragma once

#include <string>
#include <string_view>

#include "Architect/Event.h"
#include "Architect/Popups/PopupLayer.h"

namespace nubbo {

/// A modal dialog. It passes touches on to the buttons added to it, and tells its listener how it was closed with
/// E_EVENT_CONFIRM_OK or E_EVENT_CONFIRM_CLOSED, whose intParam holds the tag and the user data.
class ConfirmLayer : public PopupLayer, public EventDispatcher {
public:
    /// A subclass calls this before it adds its children. Only a `removable` dialog closes without OK.
    void Initialize(bool dim, bool removable, std::string message = {}, int tag = kNoTag,
                    EventListener* listener = nullptr, UserData userData = 0);

    virtual void okSelector();
    virtual void cancelSelector();
    /// Closes the dialog as cancelled, if it is removable. Always true: the back key stops at a dialog either way.
    virtual bool removeLayer();
    /// Sets the message's text again in the next frame.
    void refreshLayer() { scheduleOnce(&ConfirmLayer::refreshMessage, 0); }
    void setMenuEnabled(bool enabled) override { setButtonsEnabled(enabled); }

    const std::string& getMessage() const { return message_; }

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

protected:
    /// Both set the message's text again; a subclass calls them first.
    void onEnter() override;
    void onTransitionFinished() override;

    static constexpr Vec2 kPanelPosition{480, 313};

    // The parts that dialogs share.
    void addPanel(Vec2 at = kPanelPosition);
    void addMessageLabel(Vec2 at = {480, 368});
    ScaledMenu* addOkButton(Vec2 at = {480, 250});
    void addOkCancelButtons();
    ScaledMenu* addCloseButton(Vec2 at, int z = 0);

    void setMessage(std::string message);

private:
    void refreshMessage();
    /// Sets the message's text again, and says so in the debug log.
    void showMessageAgain(std::string_view logLine);
    void sendAnswer(E_EVENT_TYPE type);
    /// The menu that took this touch, if any; it has it no longer when `ends` is set.
    Ref<Menu> getTouchedMenu(const Touch& touch, bool ends);

    std::string message_;
    ScaledTTFLabel* messageLabel_ = nullptr;
    bool removable_ = false;
    int eventTag_ = kNoTag;
    UserData userData_ = 0;
    Weak<Menu> touchedMenu_;
    int touchId_ = 0;
};

/// The alert with one button. The back key does not close it.
class ConfirmOkLayer : public ConfirmLayer {
public:
    static Ref<ConfirmOkLayer> node() { return make<ConfirmOkLayer>(); }
    void Initialize(bool dim, std::string message, int tag, EventListener* listener, UserData userData);
};

class ConfirmOkCancelLayer : public ConfirmLayer {
public:
    static Ref<ConfirmOkCancelLayer> node() { return make<ConfirmOkCancelLayer>(); }
    void Initialize(bool dim, std::string message, int tag, EventListener* listener, UserData userData);
};

}  // namespace nubbo
