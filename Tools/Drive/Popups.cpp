/*
 * Opens a popup by name over the running scene, so that a script need not play up to the moment
 * when the game would show it. openPopup first brings the game past the boot, since the functions
 * below use the manager and the running scene without checking them. A name that starts with
 * Message becomes an alert with that text; any other is looked up in kPopups, whose entries either
 * ask GameManager or build the layer through open.
 */
#include "Drive/Popups.h"

#include "App/GameManager.h"
#include "App/Loading/Sheets.h"
#include "Architect/Popups/OfferPopups.h"
#include "Architect/Popups/ProgressLayer.h"
#include "Architect/Popups/ShopTutorialLayer.h"
#include "DataModule/Files/ZoFileIO.h"
#include "DataModule/Inventory/ZoInventoryWrapper.h"
#include "DataModule/Json.h"
#include "Drive/Driver.h"
#include "Network/ZoNetworkManager.h"
#include "Scene/Director.h"

namespace tools {
namespace {

using namespace nubbo;

constexpr int kPopupZ = 100;

GameManager* manager() {
    return GameManager::get();
}

// Popup needs a static node() and an Initialize that takes these arguments. It is initialized
// before it joins the scene. The pointer returned does not own the popup, so use it at once, as
// openBar does, and do not store it.
template <class Popup, class... Arguments>
Popup* open(const Arguments&... arguments) {
    const Ref<Popup> popup = Popup::node();
    popup->Initialize(arguments...);
    return Director::get().getRunningScene()->addChild(popup, kPopupZ);
}

/// The offers are made on the selection screen, and may use its frames.
template <class Offer, auto Tag>
void openOffer() {
    // A package without this sheet is accepted, and the offer is opened all the same.
    if (fileExists("UI/Nubbo_kit_stage.plist")) addSheet("UI/Nubbo_kit_stage.plist");
    open<Offer>(true, Tag, nullptr);
}

void openBar() {
    open<ProgressLayer>(true, ProgressLayer::Mode::Bar, systemMessage("MessageServer_NeedToUpdate"))
        ->progressCallBack(0.6f);
}

// Shows entry 0 of the stored notice list. It reads the file and asks the service for nothing, so
// the list has to have been fetched before, as the first-run requests do.
void openNewestNotice() {
    Json::Value notices;
    ZoFileIO::jsonValueFromJsonFile(kNoticeDir, kNoticeListFile, notices, true);
    const Json::Value& notice = json::element(json::getArray(notices, "list"), 0);
    manager()->showNoticePopup(json::getInt(notice, "id"), json::getString(notice, "content"), "");
}

// Plain function pointers, so a lambda here cannot capture anything. A name must not start with
// Message, because openPopup would take it for a message's key and never get here.
constexpr std::pair<std::string_view, void (*)()> kPopups[] = {
    {"confirm", [] { manager()->showOkCancelAlert(systemMessage("MessageQuitGame"), kNoAlertTag, nullptr); }},
    {"lock", [] { manager()->lockScreen(systemMessage("MessageServer_GetCoinIng")); }},
    {"bar", openBar},
    {"options", [] { manager()->showOptionPopup(); }},
    {"notice", openNewestNotice},
    {"sale", openOffer<SurpriseSaleLayer, kNoTag>},
    {"rate", openOffer<FiveStarPopupLayer, kNoTag>},
    {"tank", openOffer<UpgradePopupLayer, UPGRADE_SUGGEST_TANK>},
    {"rocket", openOffer<UpgradePopupLayer, UPGRADE_SUGGEST_ROCKET>},
    {"vision", openOffer<UpgradePopupLayer, UPGRADE_SUGGEST_VISION>},
    {"guide",
     [] {
         open<ShopTutorialLayer>(nullptr, Rect{446, 544, 302, 60}, Vec2{595, 454}, 1, false);
     }},
};

}  // namespace

void openPopup(Driver& game, const std::string& name) {
    // isRunning has to be asked first, as scene() throws when the game is not running. During the
    // boot prepare waits for its end, so a script may open a popup right after the launch.
    if (!game.isRunning() || game.scene() == SCENE_BOOT) game.prepare();
    ensureSystemSheet();
    if (name.starts_with("Message")) return manager()->showAlert(systemMessage(name));

    // Gathers the names passed on the way, so a search that finds nothing has the full list for
    // its error: confirm lock bar and so on.
    std::string names;
    for (const auto& [known, show] : kPopups) {
        if (known == name) return show();
        names += " " + std::string(known);
    }
    throw DriveError("there is no popup called " + name + "; there are a message's key and:" + names);
}

}  // namespace tools
