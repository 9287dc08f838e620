// Fetching the packs that skins are drawn from.
#include "App/GameManager.h"
#include "Architect/Popups/ProgressLayer.h"
#include "DataModule/Files/ZoFileIO.h"
#include "Network/ZoNetworkManager.h"
#include "Shop/ShopData.h"
#include "Shop/ShopScene.h"

namespace nubbo {
namespace {

// One above the kPopupZ of the selling popups, so that the progress shows over one that is still
// open.
constexpr int kProgressZ = 3;

}  // namespace

void ShopScene::requestSkinData(const ZoItemShop& entry, SkinDownload reason) {
    std::vector<std::string> packs;
    // Ids without a definition and items that are not skins add no pack: an entry with one skin
    // and two utility items asks for one pack.
    for (const int id : entry.getItemIDs()) {
        const ZoItemReference* item = shop::findDefinition(id);
        if (item && shop::isSkin(id)) packs.push_back(item->getIngameData());
    }
    // Without a pack no request would ever end, and the menu that downloadPacks switches off would
    // stay off.
    if (!packs.empty()) downloadPacks(std::move(packs), reason);
}

void ShopScene::requestSkinData(int itemID, SkinDownload reason) {
    if (const ZoItemReference* skin = shop::findDefinition(itemID)) downloadPacks({skin->getIngameData()}, reason);
}

bool ShopScene::ensureSkinData(int itemID) {
    const ZoItemReference* skin = shop::findDefinition(itemID);
    // An id without a definition also gives false, but then requestSkinData finds nothing to fetch
    // and no popup opens.
    if (skin && ZoFileIO::isPatchsetCompleteExist(skin->getIngameData())) return true;
    requestSkinData(itemID, SkinDownload::BeforeWearing);
    return false;
}

void ShopScene::downloadPacks(std::vector<std::string> packs, SkinDownload reason) {
    // Both end callbacks switch the menu on again, so each path from here has to end in one of
    // them.
    setMenuEnabled(false);

    const bool bought = reason == SkinDownload::AfterPurchase;
    const auto onEnd = [this, bought](ProgressResult result) {
        bought ? buySkinProgressEndCallBack(result) : equipSkinProgressEndCallBack(result);
    };
    const std::string message = systemMessage(bought ? "MessageServer_SkinUpdate" : "MessageServer_SkinEquip");
    const auto popup = ProgressLayer::node();
    popup->Initialize(true, ProgressLayer::Mode::Bar, message, this, onEnd);
    GameManager::get()->showPopup(this, popup, kProgressZ);

    // The list is not empty here, as both callers see to that. The popup is set up before the
    // request because its selector receives the reports, and the popup passes the result to onEnd.
    if (packs.size() == 1) {
        ZoNetworkManager::get()->requestPatchset(packs.front(), popup, popup->getSelector());
    } else {
        ZoNetworkManager::get()->requestRelayPatchset(std::move(packs), popup, popup->getSelector());
    }
}

void ShopScene::buySkinProgressEndCallBack(ProgressResult result) {
    setMenuEnabled(true);
    if (result == PROGRESS_DONE) {
        updateShopList();
    } else {
        GameManager::get()->showAlert(systemMessage("MessageServer_Failed_SkinUpdate"));
    }
}

void ShopScene::equipSkinProgressEndCallBack(ProgressResult result) {
    setMenuEnabled(true);
    // Success is silent: the skin is not put on here, and the player has to choose it again.
    if (result != PROGRESS_DONE) GameManager::get()->showAlert(systemMessage("MessageServer_Failed_SkinEquip"));
}

}  // namespace nubbo
