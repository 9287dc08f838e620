// The stored form of the inventory, and what a new player starts with.
#include <algorithm>

#include "DataModule/Counting.h"
#include "DataModule/Inventory/ZoInventoryWrapper.h"
#include "DataModule/Json.h"

namespace nubbo {
namespace {

/// The ids written with the upgrades. Only an upgrade's position gives it its meaning.
constexpr ItemId kUpgradeIDs[] = {ITEM_ROCKET_LV2, ITEM_TANK_LV2, ITEM_VISION_LV2, ITEM_EQUIP_SLOT, ITEM_HP};

// Each item goes to the equip slot of its position here, so the heal starts in slot 0 and the
// magnet in slot 1. The list must not be longer than the equip slots, which init indexes with it.
constexpr ItemId kStartingItems[] = {ITEM_HEAL, ITEM_MAGNET};
constexpr int kStartingItemCount = 3;
constexpr int kStartingRepairs = 20;

// An empty slot is written as a JSON null instead of being left out, so that the stacks after it
// keep their positions. readStack turns the null back into an empty slot.
Json::Value writeStack(const ZoItemInventory* stack) {
    Json::Value saved;
    if (stack) {
        saved["itemID"] = stack->getItemID();
        saved["count"] = stack->getCount();
    }
    return saved;
}

/// How a pending spend's kind is stored, and under which key its subject is.
struct SpendKindName {
    CoinSpend::Kind kind;
    // Matched as text on loading: a spend saved under a name that is no longer in the table is
    // dropped.
    const char* name;
    const char* subjectKey;
};

// Used in both directions, by name on loading and by kind on saving. Each kind that can be pending
// needs its row, since writePendingSpend uses the row it finds without checking for the end.
constexpr SpendKindName kSpendKindNames[] = {
    {CoinSpend::Kind::Purchase, "purchase", "shopID"},
    {CoinSpend::Kind::EntryUnlock, "unlock", "shopID"},
    {CoinSpend::Kind::ChapterUnlock, "chapter", "chapter"},
};

Json::Value writeSlots(std::span<const ItemSlot> slots) {
    Json::Value saved(Json::arrayValue);
    for (const ItemSlot& slot : slots) saved.append(writeStack(slot.get()));
    return saved;
}

}  // namespace

// The definitions are set before loading, because readStack and readUpgrades look up each stack's
// reference in them.
ZoInventoryWrapper::ZoInventoryWrapper(const ZoItemReferenceWrapper& itemDefinitions)
    : ZoWrapper(PlayerDocument::Inventory), itemDefinitions_(itemDefinitions) {
    loadOrCreate();
}

// One table serves loading and saving, so a counter added here is both read and written. The
// pointers lead to this object's own fields, and the last value is what a document without the key
// gives.
std::vector<ZoInventoryWrapper::Counter> ZoInventoryWrapper::counters() {
    const auto bought = [this](ItemId id) { return &utilBuyCounts_[id - ITEM_HASTE]; };
    return {
        {"totalRepairCount", &repairCount_, 0},
        {"tankPlayLevel", &tankPlayLevel_, 1},
        {"rocketPlayLevel", &rocketPlayLevel_, 1},
        {"visionPlayLevel", &visionPlayLevel_, 1},
        {"upgradePopupCount", &upgradePopupCount_, 0},
        {"utilBuyCountHaste", bought(ITEM_HASTE), 0},
        {"utilBuyCountMagnet", bought(ITEM_MAGNET), 0},
        {"utilBuyCountHeal", bought(ITEM_HEAL), 0},
        {"utilBuyCountCloud", bought(ITEM_CLOUD), 0},
        {"utilBuyCountDouble", bought(ITEM_DOUBLE), 0},
        {"utilBuyCountInvisible", bought(ITEM_INVISIBLE), 0},
    };
}

// Coins are not among the saved counters: the balance starts at 0 and comes from the service. init
// passes an empty document to set each counter to its fallback.
void ZoInventoryWrapper::readCounters(const Json::Value& document) {
    coin_ = 0;
    for (const Counter& counter : counters()) *counter.value = json::getInt(document, counter.key, counter.fallback);
}

// Only the id and the count are stored; makeStack looks up the item's reference again.
ItemSlot ZoInventoryWrapper::readStack(const Json::Value& stack) const {
    if (!stack.isObject()) return nullptr;
    const int id = cutTo16Bits(json::getInt(stack, "itemID", ITEM_ID_NONE));
    return std::make_unique<ZoItemInventory>(makeStack(id, json::getInt(stack, "count")));
}

// The count of an upgrade's stack is its level. An entry without an id gets the one that belongs
// to its position.
void ZoInventoryWrapper::readUpgrades(const Json::Value& list) {
    for (int position = 0; position < kUpgradeCount; ++position) {
        const Json::Value& saved = json::element(list, position);
        const int id = cutTo16Bits(json::getInt(saved, "itemID", kUpgradeIDs[position]));
        upgrades_[position] = makeStack(id, json::getInt(saved, "count"));
    }
}

// Anything pending is dropped first, so a document without a usable spend leaves none.
void ZoInventoryWrapper::readPendingSpend(const Json::Value& saved) {
    pendingSpend_.reset();
    const std::string kind = json::getString(saved, "kind");
    const std::string request = json::getString(saved, "request");
    const auto* name = std::ranges::find(kSpendKindNames, kind, &SpendKindName::name);
    // Without its request name a spend could not be sent again as the same one, so it is ignored,
    // as is an unknown kind.
    if (name == std::end(kSpendKindNames) || request.empty()) return;
    pendingSpend_ = {name->kind, json::getInt(saved, name->subjectKey, -1), json::getInt(saved, "price"), request};
}

// Must only be called while a spend is pending; save checks that. The subject goes under the
// kind's own key, such as "chapter" for a chapter unlock.
Json::Value ZoInventoryWrapper::writePendingSpend() const {
    const auto* name = std::ranges::find(kSpendKindNames, pendingSpend_->kind, &SpendKindName::kind);
    Json::Value saved;
    saved["kind"] = name->name;
    saved[name->subjectKey] = pendingSpend_->subject;
    saved["price"] = pendingSpend_->price;
    saved["request"] = pendingSpend_->request;
    return saved;
}

bool ZoInventoryWrapper::load() {
    Json::Value document;
    if (!readDocument(document)) return false;
    const Json::Value& equipped = json::getArray(document, "equipUtil");
    const Json::Value& pages = json::getArray(document, "inventory");
    const Json::Value& upgrades = json::getArray(document, "upgrade");
    // Checked before the first member is changed, so a refused document leaves the inventory as it
    // was. An empty list of pages is not refused; it gets a page below.
    if (equipped.isNull() || pages.isNull() || upgrades.isNull()) return false;

    const auto readSlots = [this](const Json::Value& saved, std::span<ItemSlot> slots) {
        // The number of slots sets the length, so surplus saved entries are ignored.
        for (int index = 0; index < std::ssize(slots); ++index) slots[index] = readStack(json::element(saved, index));
    };
    readCounters(document);
    equipSkin_ = readStack(json::member(document, "equipSkin"));
    readSlots(equipped, equipSlots_);
    inventory_ = {};
    for (const Json::Value& page : pages) readSlots(page, inventory_.makeNewEmptyPage().getItems());
    // At least one page must exist, or save would refuse to write.
    if (pages.empty()) inventory_.makeNewEmptyPage();
    readUpgrades(upgrades);
    unlockedItemIDs_.clear();
    // Entries that are not numbers are skipped, and setItemUnLocked drops duplicates.
    for (const Json::Value& saved : json::getArray(document, "unlockedItemIDs"))
        if (const auto id = json::toInt(saved)) setItemUnLocked(cutTo16Bits(*id));
    readPendingSpend(json::getObject(document, "pendingSpend"));
    return true;
}

bool ZoInventoryWrapper::save() {
    // Only a cleared document has no page, and it must not replace the player's.
    if (getInventoryPageCount() == 0) return false;

    Json::Value document;
    for (const Counter& counter : counters()) document[counter.key] = *counter.value;
    document["equipSkin"] = writeStack(equipSkin_.get());
    document["equipUtil"] = writeSlots(equipSlots_);
    for (const ZoPage& page : inventory_.getPages()) document["inventory"].append(writeSlots(page.getItems()));
    for (const ZoItemInventory& upgrade : upgrades_) document["upgrade"].append(writeStack(&upgrade));
    // Made an array at once, so that a player without unlocked items gets an empty list and not a
    // null.
    Json::Value& unlocked = document["unlockedItemIDs"] = Json::arrayValue;
    for (const int id : unlockedItemIDs_) unlocked.append(id);
    if (pendingSpend_) document["pendingSpend"] = writePendingSpend();
    return writeDocument(document);
}

// Leaves no page, which keeps save from writing until load or init has made one. The counters keep
// their values; the balance is asked for again because it no longer counts as fetched.
void ZoInventoryWrapper::clear() {
    equipSkin_ = nullptr;
    equipSlots_ = {};
    inventory_ = {};
    upgrades_ = {};
    unlockedItemIDs_.clear();
    pendingSpend_.reset();
    coinFetched_ = false;
}

// The order matters: the counters and upgrades are reset before the first equip slot and the
// repairs are added, or the reset would undo them. The repairs go from the fallback of 0 to 20.
void ZoInventoryWrapper::init() {
    clear();
    readCounters(Json::Value());
    readUpgrades(Json::Value());
    newEquipSlotMarks_ = 0;
    inventory_.makeNewEmptyPage();

    // Quiet, because the slot a player starts with is not to be marked as new.
    upgradeUpgradeItem(ITEM_EQUIP_SLOT, true);
    for (int slot = 0; slot < std::ssize(kStartingItems); ++slot)
        equipSlots_[slot] = std::make_unique<ZoItemInventory>(makeStack(kStartingItems[slot], kStartingItemCount));
    increaseRepairCount(kStartingRepairs);
}

}  // namespace nubbo
