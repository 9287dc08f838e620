/*
 * Turns the codes of a network request into one result for the screen that started it. The
 * selector hands each code to progressCallBack, which only stores a final result or moves the bar.
 * The next update takes the stored result, removes the popup and calls the callback, so a request
 * can report at any moment without closing the popup under itself.
 */
#include "Architect/Popups/ProgressLayer.h"

#include <algorithm>
#include <utility>

#include "App/Loading/Sheets.h"
#include "App/Logger.h"
#include "Architect/Widgets/ProgressBar.h"

namespace nubbo {
namespace {

constexpr Vec2 kPanelCentre{480, 314};
constexpr Vec2 kBelowMessage{480, 261};

struct CodeRow {
    NetworkProgressCode code;
    ProgressResult result;
};

// The codes that count as final, though NET_PROGRESS_UPDATE_NEEDED only changes the popup's look.
// Both empty codes give the same result.
constexpr CodeRow kResults[] = {
    {NET_PROGRESS_DONE, PROGRESS_DONE},
    {NET_PROGRESS_BATCH_EMPTY, PROGRESS_EMPTY_RESPONSE},
    {NET_PROGRESS_EMPTY_RESPONSE, PROGRESS_EMPTY_RESPONSE},
    {NET_PROGRESS_BATCH_INVALID, PROGRESS_BAD_BATCH},
    {NET_PROGRESS_INVALID_RESPONSE, PROGRESS_BAD_RESPONSE},
    {NET_PROGRESS_DOWNLOAD_FAILED, PROGRESS_DOWNLOAD_FAILED},
    {NET_PROGRESS_UPDATE_NEEDED, PROGRESS_NEED_UPDATE},
    {NET_PROGRESS_FIRST_RUN_FAILED, PROGRESS_FAILED_FIRST_RUN},
    {NET_PROGRESS_CANNOT_RUN, PROGRESS_FAILED_CANNOT_RUN},
    {NET_PROGRESS_ID_NOT_STORED, PROGRESS_FAILED_ID_NOT_STORED},
};

}  // namespace

void ProgressLayer::Initialize(bool dim, Mode mode, std::string message, Node* target, Callback callback) {
    // Not removable, so cancelling cannot take the popup down while the request runs.
    ConfirmLayer::Initialize(dim, false, std::move(message));
    setTag(kProgressLayerTag);
    target_ = target;
    callback_ = std::move(callback);

    addPanel(kPanelCentre);
    addMessageLabel({480, 369});
    // A node of its own lets showBar clear the spinner without touching the panel or the message.
    indicator_ = addChild(make<Node>());
    if (mode == Mode::Spinner) {
        showSpinner();
    } else {
        showBar();
    }
    scheduleUpdate();
}

void ProgressLayer::showSpinner() {
    // Without a message the spinner takes the panel's centre at y 314; with one it moves to 261,
    // away from the label at 369.
    const Vec2 at = getMessage().empty() ? kPanelCentre : kBelowMessage;
    on(indicator_).addSprite("Progress_circle_back.png", at);
    on(indicator_).addAnimation(kSpinnerAnimation, at);
}

void ProgressLayer::showBar() {
    indicator_->removeAllChildren();
    on(indicator_).addSprite("Progress_bar_back.png", {480, 237});
    barSprite_ = indicator_->addChild(make<ProgressBar>("Progress_bar.png"));
    barSprite_->setScaledPositionInPixels({268, 237});
}

void ProgressLayer::progressCallBack(NetworkProgressCode code) {
    Logger::log("PROGRESS", code);
    if (const auto* row = std::ranges::find(kResults, code, &CodeRow::code); row != std::end(kResults)) {
        // If two final codes come before the next update, the later one counts.
        result_ = row->result;
    } else if (barSprite_ && code >= 0) {
        // Other codes go to the bar as they are; they are dropped if negative or while the spinner
        // shows.
        barSprite_->setFraction(code);
    }
}

ProgressSelector ProgressLayer::getSelector() {
    return [popup = Weak<ProgressLayer>(this)](NetworkProgressCode code) {
        if (popup) popup->progressCallBack(code);
    };
}

void ProgressLayer::update(float) {
    // Taking the result also clears it, so it is handled once and the popup can wait for another
    // after PROGRESS_NEED_UPDATE.
    const std::optional<ProgressResult> result = std::exchange(result_, std::nullopt);
    if (!result) return;

    if (result == PROGRESS_NEED_UPDATE) {
        setMessage(systemMessage("MessageServer_NeedToUpdate"));
        showBar();
        return;
    }
    // The popup leaves the stage before the callback runs, so that anything the callback opens
    // does not meet it there.
    unscheduleUpdate();
    removeFromParent();
    if (target_ && callback_) callback_(*result);
}

}  // namespace nubbo
