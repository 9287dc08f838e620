/*
 * Runs a modal dialog from setup to answer. A subclass first calls the base Initialize, which
 * stores the message, tag and user data and registers the listener, and then adds its panel, label
 * and buttons. The touch handlers give one finger's touch to one menu, whose callback leads to
 * okSelector or cancelSelector. From there sendAnswer takes the stored tag and user data to the
 * listener before the dialog leaves its parent.
 */
#include "Architect/Popups/ConfirmLayer.h"

#include "App/Loading/Sheets.h"
#include "App/Logger.h"
#include "App/SoundManager.h"

namespace nubbo {
namespace {

constexpr TextLook kMessageStyle{.size = 27, .box = {394, 122}};

enum class ButtonTag { Close = 5, Ok = 14, Cancel = 15 };

// Menu and item get the same tag, so a button can be told by either of them.
ScaledMenu* tagged(ScaledMenu* menu, ButtonTag tag) {
    menu->setTag(tag);
    menu->getItem()->setTag(tag);
    return menu;
}

}  // namespace

void ConfirmLayer::Initialize(bool dim, bool removable, std::string message, int tag, EventListener* listener,
                              UserData userData) {
    // An answer from outside may open a dialog between two screens, when the caches have just been emptied.
    ensureSystemSheet();

    // Modal in every case: `removable` decides only whether cancelling closes the dialog, not
    // whether it takes touches.
    PopupLayer::Initialize(dim, true);
    removable_ = removable;
    message_ = std::move(message);
    eventTag_ = tag;
    userData_ = userData;
    addListener(listener);
}

void ConfirmLayer::okSelector() {
    // The listener's handler or the removal may drop the last other reference while this method
    // still runs.
    const Ref<ConfirmLayer> keepAlive(this);
    sendAnswer(E_EVENT_CONFIRM_OK);
    removeFromParent();
    playSound(soundKey::system_ok);
}

void ConfirmLayer::cancelSelector() {
    // Goes through the virtual method, so that a subclass's override also runs for the Cancel and
    // X buttons. The dialog may be gone when it returns, so nothing after it may use a member.
    removeLayer();
    playSound(soundKey::system_cancel);
}

bool ConfirmLayer::removeLayer() {
    if (removable_) {
        const Ref<ConfirmLayer> keepAlive(this);
        sendAnswer(E_EVENT_CONFIRM_CLOSED);
        removeFromParent();
    }
    return true;
}

void ConfirmLayer::sendAnswer(E_EVENT_TYPE type) {
    Event event(this, type);
    event.intParam = {eventTag_, userData_};
    sendEvent(event);
}

bool ConfirmLayer::onTouchBegan(const Touch& touch) {
    // One button at a time, so that two fingers cannot give two answers.
    if (touchedMenu_ && touch.id != touchId_) return true;

    // Reached when no menu is held, or when the same finger begins again; the choice then starts
    // afresh.
    touchedMenu_ = nullptr;
    touchId_ = touch.id;
    // The first enabled menu to accept the touch gets it, in the order in which the menus were
    // added.
    for (const Ref<Menu>& menu : getMenus()) {
        if (menu->isTouchEnabled() && menu->onTouchBegan(touch)) {
            touchedMenu_ = menu;
            break;
        }
    }
    // True even if no menu took the touch, so that it does not fall through to what lies below the
    // dialog.
    return true;
}

void ConfirmLayer::onTouchMoved(const Touch& touch) {
    if (const Ref<Menu> menu = getTouchedMenu(touch, false)) menu->onTouchMoved(touch);
}

void ConfirmLayer::onTouchEnded(const Touch& touch) {
    if (const Ref<Menu> menu = getTouchedMenu(touch, true)) menu->onTouchEnded(touch);
}

void ConfirmLayer::onTouchCancelled(const Touch& touch) {
    if (const Ref<Menu> menu = getTouchedMenu(touch, true)) menu->onTouchCancelled(touch);
}

// Any finger but the one that began the press gets null. With `ends` the press is forgotten before
// the menu handles the touch, because that may close the dialog; the strong reference returned
// keeps the menu alive meanwhile.
Ref<Menu> ConfirmLayer::getTouchedMenu(const Touch& touch, bool ends) {
    if (touch.id != touchId_) return nullptr;
    Ref<Menu> menu = touchedMenu_.get();
    if (ends) touchedMenu_ = nullptr;
    return menu;
}

void ConfirmLayer::addPanel(Vec2 at) {
    addSprite("Popup_02.png", at);
}

void ConfirmLayer::addMessageLabel(Vec2 at) {
    messageLabel_ = addText(message_, at, kMessageStyle);
}

ScaledMenu* ConfirmLayer::addOkButton(Vec2 at) {
    return tagged(addButton({"Ok.png", "Ok_push.png"}, at, [this] { okSelector(); }), ButtonTag::Ok);
}

void ConfirmLayer::addOkCancelButtons() {
    // The pair stands almost evenly about the panel's centre at x 480: OK 109 to the left, Cancel
    // 108 to the right.
    addOkButton({371, 250});
    tagged(addButton({"Cancel.png", "Cancel_push.png"}, {588, 250}, [this] { cancelSelector(); }), ButtonTag::Cancel);
}

ScaledMenu* ConfirmLayer::addCloseButton(Vec2 at, int z) {
    const auto close = [this] { cancelSelector(); };
    return tagged(addButton({"X.png", "X_push.png"}, at, close, z), ButtonTag::Close);
}

void ConfirmLayer::setMessage(std::string message) {
    // Stored even when there is no label yet; addMessageLabel then starts with this text.
    message_ = std::move(message);
    refreshMessage();
}

void ConfirmLayer::onEnter() {
    PopupLayer::onEnter();
    showMessageAgain("Confirm on Enter");
}

void ConfirmLayer::onTransitionFinished() {
    PopupLayer::onTransitionFinished();
    showMessageAgain("Confirm on EnterTransitionDidFinish");
}

void ConfirmLayer::refreshMessage() {
    showMessageAgain("Confirm REFRESH");
}

// The message is what the dialog says: whatever the label was made to show meanwhile, it shows that again.
void ConfirmLayer::showMessageAgain(std::string_view logLine) {
    // A dialog that never called addMessageLabel has no label to set.
    if (!messageLabel_) return;
    Logger::log(logLine);
    messageLabel_->setText(message_);
}

void ConfirmOkLayer::Initialize(bool dim, std::string message, int tag, EventListener* listener, UserData userData) {
    // Not removable: cancelSelector and removeLayer send no answer here, which leaves OK as the
    // way out.
    ConfirmLayer::Initialize(dim, false, std::move(message), tag, listener, userData);
    addPanel();
    addMessageLabel();
    addOkButton();
}

void ConfirmOkCancelLayer::Initialize(bool dim, std::string message, int tag, EventListener* listener,
                                      UserData userData) {
    ConfirmLayer::Initialize(dim, true, std::move(message), tag, listener, userData);
    addPanel();
    addMessageLabel();
    addOkCancelButtons();
}

}  // namespace nubbo
