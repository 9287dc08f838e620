/*
 * Builds the dialogs that offer something, each a removable ConfirmLayer with its own picture and
 * text above the shared OK and Cancel buttons. OK follows the base class unchanged, while Cancel
 * arrives at removeLayer, which records the refusal before the base class answers and closes.
 */
#include "Architect/Popups/OfferPopups.h"

#include "App/Analytics.h"
#include "DataModule/Inventory/ZoInventoryWrapper.h"

namespace nubbo {
namespace {

struct UpgradeLook {
    UpgradeSuggestion suggestion;
    const char* picture;
    const char* message;
};

// A suggestion without a row here gets the panel and the buttons, but no picture or text.
constexpr UpgradeLook kUpgradeLooks[] = {
    {UPGRADE_SUGGEST_TANK, "UI_store_item_upgrade_tank.png", "MessageUpgradeTank"},
    {UPGRADE_SUGGEST_ROCKET, "UI_store_item_upgrade_rocket.png", "MessageUpgradeRocket"},
    {UPGRADE_SUGGEST_VISION, "UI_store_item_upgrade_NV.png", "MessageUpgradeVision"},
};

}  // namespace

bool OfferLayer::removeLayer() {
    // Recorded first, because the base call may release the dialog and these members with it.
    Analytics::trackEvent(refusalGroup_, refusalAction_);
    return ConfirmLayer::removeLayer();
}

void SurpriseSaleLayer::Initialize(bool dim, int tag, EventListener* listener, UserData userData) {
    // The message stays empty because the text is added as a plain label below; refreshing the
    // message therefore changes nothing in this dialog.
    ConfirmLayer::Initialize(dim, true, "", tag, listener, userData);
    addPanel();
    addSprite("Sale_neko.png", {480, 348});
    addText(systemMessage("MessageSale"), {398, 368}, {.size = 22, .box = {224, 84}});
    addOkCancelButtons();
}

void UpgradePopupLayer::Initialize(bool dim, UpgradeSuggestion suggestion, EventListener* listener, UserData userData) {
    ConfirmLayer::Initialize(dim, true, "", suggestion, listener, userData);
    addPanel();
    for (const UpgradeLook& look : kUpgradeLooks) {
        if (look.suggestion != suggestion) continue;
        addSprite(look.picture, {331, 362});
        addText(systemMessage(look.message), {549, 362}, {.size = 24, .box = {272, 125}, .align = TextAlign::Left});
    }
    addOkCancelButtons();
}

void FiveStarPopupLayer::Initialize(bool dim, int tag, EventListener* listener, UserData userData) {
    ConfirmLayer::Initialize(dim, true, "", tag, listener, userData);
    addPanel({480, 314});
    addSprite("Fivestar.png", {480, 337});
    addText(systemMessage("MessageFiveStar"), {480, 396}, {.size = 22, .box = {414, 89}});
    addOkCancelButtons();
}

}  // namespace nubbo
