// The check at each launch: which packs does this player need, and which of them are out of date?
#include <utility>

#include "DataModule/Files/ZoFileIO.h"
#include "DataModule/Inventory/ZoInventoryWrapper.h"
#include "DataModule/Json.h"
#include "DataModule/ZoDataManager.h"
#include "Network/Answers.h"
#include "Network/CCNetwork.h"
#include "Network/ZoNetworkManager.h"

namespace nubbo {
namespace {

/// Tells a first run from an install that has lost its shop pack.
bool hasInventoryDocument() {
    return ZoFileIO::checkFileExist(kDataDir, kInventoryArchive, true);
}

/// Empty for a skin without a definition.
std::string patchsetOf(const ZoItemInventory& skin) {
    return skin.getReference() ? skin.getReference()->getIngameData() : "";
}

}  // namespace

void ZoNetworkManager::requestBatch(Ref<Object> target, ProgressSelector selector, bool online) {
    beginRequest(std::move(target), std::move(selector));
    if (!online) return checkContentOffline();

    notifyCallback(NET_PROGRESS_STARTED);
    const bool shopComplete = ZoFileIO::isPatchsetCompleteExist(kShopPack);
    // A pack that has lost a file but kept its version would be called current, and never be repaired.
    const int shopVersion = shopComplete ? ZoFileIO::getVersionFromPatchset(kShopPack) : ZoFileIO::kNoVersion;
    std::string names = kShopPack;
    std::string versions = std::to_string(shopVersion);
    // Only the shop pack knows which pack a skin has, so without it the batch covers that pack alone.
    if (!shopComplete || shopVersion < 0) {
        if (hasInventoryDocument()) notifyCallback(NET_PROGRESS_SHOP_INCOMPLETE);
    } else if (!ZoDataManager::get()->reloadItemRef()) {
        notifyCallback(NET_PROGRESS_ITEM_DEFS_FAILED);
    } else {
        listOwnedSkins(names, versions);
    }
    post(URL_BATCH, {{"patchset_names", names}, {"current_versions", versions}}, &ZoNetworkManager::batchArrived);
}

void ZoNetworkManager::listOwnedSkins(std::string& names, std::string& versions) {
    const auto add = [&](const ZoItemInventory& skin, bool worn) {
        const std::string name = patchsetOf(skin);
        if (name.empty()) return notifyCallback(NET_PROGRESS_SKIN_SKIPPED);
        const bool unusable = worn && !ZoFileIO::isPatchsetCompleteExist(name);
        names += ',' + name;
        versions += ',' + std::to_string(unusable ? ZoFileIO::kNoVersion : ZoFileIO::getVersionFromPatchset(name));
    };

    const ZoInventoryWrapper& inventory = *ZoDataManager::get()->getInventoryWrapper();
    for (int index = 0; index < inventory.getInventorySlotCount(); ++index) {
        const ZoItemInventory* item = inventory.getInventoryItemByIndex(index);
        if (item && item->getItemID() > ITEM_SKIN_BASE) add(*item, false);
    }
    if (const ZoItemInventory* worn = inventory.getEquipSkin()) add(*worn, true);
}

void ZoNetworkManager::checkContentOffline() {
    notifyCallback(NET_PROGRESS_OFFLINE);
    if (!ZoFileIO::isPatchsetCompleteExist(kShopPack)) {
        return endRequest(hasInventoryDocument() ? NET_PROGRESS_CANNOT_RUN : NET_PROGRESS_FIRST_RUN_FAILED);
    }
    if (const ZoItemInventory* worn = ZoDataManager::get()->getInventoryWrapper()->getEquipSkin()) {
        const std::string name = patchsetOf(*worn);
        if (name.empty()) {
            notifyCallback(NET_PROGRESS_SKIN_SKIPPED);
        } else if (!ZoFileIO::isPatchsetCompleteExist(name)) {
            return endRequest(NET_PROGRESS_CANNOT_RUN);
        }
    }
    notifyCallback(NET_PROGRESS_DONE);
}

void ZoNetworkManager::batchArrived(const CCNetwork& transfer) {
    if (transfer.getResponse().empty()) return endRequest(NET_PROGRESS_BATCH_EMPTY);
    auto answer = json::parse(transfer.getResponse());
    auto old = answer ? readOldPatchsets(*answer) : std::nullopt;
    if (!old) return endRequest(NET_PROGRESS_BATCH_INVALID);

    // Kept only for whoever looks into a problem; the game never reads it.
    ZoFileIO::jsonValueToJsonFile("", kVersionFile, *answer);
    if (!old->empty()) notifyCallback(NET_PROGRESS_UPDATE_NEEDED);
    startRelay(std::move(*old));
}

}  // namespace nubbo
