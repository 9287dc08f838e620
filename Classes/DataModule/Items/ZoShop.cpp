// Reading the catalogue. Buying is in ZoShopBuying.cpp.
#include "DataModule/Items/ZoShop.h"

#include "App/GameManager.h"
#include "DataModule/Counting.h"
#include "DataModule/Files/ZoFileIO.h"
#include "DataModule/Items/ZoItemReferenceWrapper.h"
#include "DataModule/Json.h"

namespace nubbo {
namespace {

/// One id, or an array of them.
std::vector<int> readItemIDs(const Json::Value& value) {
    // A value that is neither an id nor an array gives an empty list, and load() then skips the
    // entry.
    if (const auto id = json::toInt(value)) return {cutTo16Bits(*id)};
    std::vector<int> ids;
    // An unreadable element becomes ITEM_ID_NONE instead of being dropped, so a bundle keeps its
    // length and findSoleOffer() does not take it for a single item.
    if (value.isArray())
        for (const Json::Value& id : value) ids.push_back(cutTo16Bits(json::toInt(id).value_or(ITEM_ID_NONE)));
    return ids;
}

Ref<ZoItemShop> readEntry(const Json::Value& row) {
    // The enums filled from this are based on int, so a code without an enumerator is still a
    // valid value; isLockedBy(), for one, treats it as no lock.
    const auto code = [&row](const char* key) { return cutTo16Bits(json::getInt(row, key, -1)); };
    auto entry = make<ZoItemShop>();
    entry->setItemIDs(readItemIDs(json::member(row, "itemID")));
    entry->setCount(json::getInt(row, "count"));
    entry->setShopID(code("shopID"));
    entry->setShopIconFile(json::getString(row, "shopIconFile"));
    entry->setName(json::getString(row, "name"));
    entry->setDescription(json::getString(row, "description"));
    entry->setHidden(json::getBool(row, "hidden"));
    entry->setLockType(static_cast<LockType>(code("lockType")));
    entry->setLockValue(json::getInt(row, "lockValue", -1));
    entry->setBuyType(static_cast<BuyType>(code("buyType")));
    entry->setBuyPrice(json::getFloat(row, "buyPrice"));
    entry->setSalePrice(json::getFloat(row, "salePrice", -1));
    entry->setUnlockType(static_cast<UnlockType>(code("unlockType")));
    entry->setUnlockPrice(json::getFloat(row, "unlockPrice"));
    entry->setTag(json::getInt(row, "tag", -1));
    return entry;
}

}  // namespace

ZoShop::ZoShop(const ZoItemReferenceWrapper& itemDefinitions)
    : ZoWrapper(kShopPack, kCatalogueArchive, GameManager::get()->getTextFileName("ZoShop.json")),
      itemDefinitions_(itemDefinitions) {
    // Needs the definitions loaded already: an id without one has no type, and load() leaves its
    // entry out.
    load();
}

bool ZoShop::load() {
    Json::Value document;
    if (!readPackDocument(document)) return false;
    const Json::Value& rows = json::getArray(document, "shopItem");
    if (rows.isNull()) return false;

    // Both failures return before this, so the previous catalogue survives them.
    clear();
    saleFreq_ = json::getFloat(document, "saleFreq", kDefaultSaleFreq);
    for (const Json::Value& row : rows) {
        const Ref<ZoItemShop> entry = readEntry(row);
        if (entry->getItemIDs().empty()) continue;
        // The first id alone decides where a bundle is listed. A type without a list, such as
        // ITEM_TYPE_NO_SLOT, keeps the entry out of the shop.
        if (Entries* list = listFor(itemDefinitions_.getTypeIDFromItemID(entry->getItemIDs().front())))
            list->push_back(entry);
    }
    return true;
}

void ZoShop::clear() {
    for (Entries* list : {&utilItems_, &skinItems_, &upgradeItems_, &coinItems_, &miniShopItems_}) list->clear();
    // Dropped with the lists, so that it cannot refer to an entry of a replaced catalogue.
    pendingEntry_ = nullptr;
}

ZoShop::Entries* ZoShop::listFor(ItemType type) {
    switch (type) {
        case ITEM_TYPE_UTIL: return &utilItems_;
        case ITEM_TYPE_UPGRADE: return &upgradeItems_;
        case ITEM_TYPE_SKIN: return &skinItems_;
        case ITEM_TYPE_COIN: return &coinItems_;
        case ITEM_TYPE_MINISHOP: return &miniShopItems_;
        default: return nullptr;
    }
}

// Passes over bundles; the first entry with just this id wins. The pointer is borrowed from the
// list, so a caller that needs it past clear() must hold a Ref.
ZoItemShop* ZoShop::findSoleOffer(const Entries& entries, int id) {
    // Turns away ITEM_ID_NONE, which could otherwise match an entry whose one id was unreadable.
    if (id < 0) return nullptr;
    for (const Ref<ZoItemShop>& entry : entries)
        if (entry->getItemIDs().size() == 1 && entry->getItemIDs().front() == id) return entry.get();
    return nullptr;
}

}  // namespace nubbo
