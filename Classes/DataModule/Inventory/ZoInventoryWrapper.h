#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "Architect/Event.h"
#include "DataModule/Inventory/ZoInventory.h"
#include "DataModule/ZoWrapper.h"

namespace nubbo {

class ZoItemReferenceWrapper;

/// Where a stack lies. The worn skin has no index; pass -1.
enum InvenArea { INVEN_AREA_SKIN = 100, INVEN_AREA_EQUIP = 101, INVEN_AREA_INVEN = 102 };

/// The action item whose upgrade the selection screen offers; it is also the offer's tag.
enum UpgradeSuggestion : int {
    UPGRADE_SUGGEST_NONE = -1,
    UPGRADE_SUGGEST_TANK,
    UPGRADE_SUGGEST_ROCKET,
    UPGRADE_SUGGEST_VISION
};

inline constexpr int kEquipSlotCount = 3;
/// The rocket, the tank and night vision each go from level 1 to this.
inline constexpr int kMaxFormLevel = 3;

/// A payment in coins that the web service may have taken, kept in the inventory until its answer has been acted on.
struct CoinSpend {
    enum class Kind { Purchase, EntryUnlock, ChapterUnlock };

    Kind kind = Kind::Purchase;
    /// The shop id of what is bought or unlocked, or the chapter, counted from 0.
    int subject = -1;
    int price = 0;
    /// The spend's name at the service, which makes it once however often it is sent.
    std::string request;
    /// Sent again in this run, and not answered yet. Never saved.
    bool resent = false;

    int requestType() const;
    /// Whether this is the wallet's answer to it: a success, a refusal, or no answer at all.
    bool isAnsweredBy(const Event& event) const;
    /// The same payment for the same thing, whatever its name.
    bool isSamePaymentAs(const CoinSpend& other) const;
};

/// What became of a request for a coin spend. Only a spend that is sent can have been made.
enum class SpendRequest {
    Sent,
    /// An older spend, which the service may have made, is unsettled.
    Refused,
    /// Its record could not be saved, so no coins were spent.
    NotSaved,
};

/// Everything the player owns but candies. Whoever changes it saves it.
class ZoInventoryWrapper final : public ZoWrapper, public EventListener {
public:
    explicit ZoInventoryWrapper(const ZoItemReferenceWrapper& itemDefinitions);

    // The document (InventoryDocument.cpp)

    bool load() override;
    bool save() override;
    void clear() override;
    void init() override;

    // Coins, of which the web service keeps the true balance

    /// The balance last heard. While there is none it is 0, and the service is asked; the listener hears the answer.
    int getTotalCoinCount(EventListener* listener);
    void setCoin(int balance);
    void resetCoin();
    /// True also while the balance is unknown: the service has the last word.
    bool checkCoin(int price) const { return !coinFetched_ || coin_ >= price; }
    void onEvent(const Event& event) override;

    /// Names the spend, records it and saves before sending it, so that a game killed before the answer can send it
    /// again. Whoever acts on the answer clears it, and saves that with the goods. While an older spend is unsettled
    /// (the service may have made it), only that same payment may be asked for again, and it keeps its name; any
    /// other is refused, and nothing is sent. Nor is a new spend whose record cannot be saved: it is forgotten.
    [[nodiscard]] SpendRequest requestCoinSpend(CoinSpend spend, EventListener* listener);
    /// Whether requestCoinSpend would send this one.
    bool maySpend(const CoinSpend& spend) const { return !pendingSpend_ || pendingSpend_->isSamePaymentAs(spend); }
    /// The spend that is waiting for its answer, or was left without one, by this run or an earlier one.
    std::optional<CoinSpend>& getPendingSpend() { return pendingSpend_; }
    /// Sends the pending spend again under its name; false when there is none, or it is on its way already.
    bool resendPendingSpend(EventListener* listener);
    void clearPendingSpend() { pendingSpend_.reset(); }

    // Repair kits

    int getRepairCount() const { return repairCount_; }
    bool checkUseRepair() const { return repairCount_ > 0; }
    bool useRepair();
    void increaseRepairCount(int count);

    // The worn skin. Without one, or without its definition, the answers are null, -1 and false.

    ZoItemInventory* getEquipSkin() const { return equipSkin_.get(); }
    int getEquipSkinItemID() const;
    /// The pack that the hero is drawn from: the default one when no skin is worn.
    std::string getEquipSkinPack() const;
    bool isEquipSkinHasParticle() const { return equipSkinHasOwnLooks(); }
    bool isEquipSkinHasSpecialRocket() const { return equipSkinHasOwnLooks(); }
    bool isEquipSkinHasSpecialVision() const { return equipSkinHasOwnLooks(); }
    SkinAbility getEquipSkinSpecialAbilID() const;
    float getEquipSkinSpecialAbilValue() const;

    // Upgrades (InventoryUpgrades.cpp)

    int getTankLevel() const { return upgrades_[kTank].getCount() + 1; }
    int getRocketLevel() const { return upgrades_[kRocket].getCount() + 1; }
    int getVisionLevel() const { return upgrades_[kVision].getCount() + 1; }
    int getEquipSlotUnlockSize() const { return upgrades_[kEquipSlots].getCount() + 1; }
    int getHPCount() const { return upgrades_[kHitPoints].getCount() + kBaseHitPoints; }
    /// How often an upgrade has been bought; -1 for an id that is none.
    int getUpgradeLevel(int id) const;
    bool isUpgradeLevelMax(int id) const;
    /// Unless `quiet`, a new equip slot gets a badge.
    bool upgradeUpgradeItem(int id, bool quiet);
    /// An upgrade that the player can buy now, at most once in twenty calls.
    UpgradeSuggestion getUpgradePopupTag();

    /// The levels that the player has chosen to play with, from 1 to the one owned.
    int getTankPlayLevel() const { return tankPlayLevel_; }
    void setTankPlayLevel(int level) { tankPlayLevel_ = level; }
    int getRocketPlayLevel() const { return rocketPlayLevel_; }
    void setRocketPlayLevel(int level) { rocketPlayLevel_ = level; }
    int getVisionPlayLevel() const { return visionPlayLevel_; }
    void setVisionPlayLevel(int level) { visionPlayLevel_ = level; }

    // The grid

    int getInventoryPageCount() const { return static_cast<int>(inventory_.getPages().size()); }
    int getInventorySlotCount() const { return inventory_.getSlotCount(); }
    int getInventoryEmptySlotCount() const { return inventory_.getEmptySlotCount(); }
    int getInventoryEmptySlotIndex() const { return inventory_.getEmptySlotIndex(); }
    int getInventoryDistributableSlotCount(int id) const { return inventory_.getDistributableSlotCount(id); }
    ZoItemInventory* getInventoryItemByIndex(int index) const { return inventory_.getInventoryItemByIndex(index); }
    ZoItemInventory* makeNewEmptyItemInInven() { return inventory_.makeNewEmptyItem(); }
    int distributeItemToInven(int id, int count) { return inventory_.distributeItem(id, count); }

    bool isInventoryAffordToItem(int id, int count) const;
    /// Whether `count` of each would fit.
    bool isInventoryAffordToItems(std::span<const int> ids, int count) const;
    /// False when there is no room. A `counted` store is a purchase, and goes toward the achievements.
    bool storeNewItemInInven(int id, int count, bool counted);
    bool isOwnItem(int id) const;
    int getTotalSkinCount() const;

    /// Count a purchase toward the achievements (InventoryAwards.cpp).
    void checkUtilItemBuyCount(int id, int count);
    void checkSkinItemBuy(int id);

    /// Items whose lock in the shop the player has paid to lift.
    void setItemUnLocked(int id);
    bool getItemUnLocked(int id) const;

    // Moving stacks (InventoryMoves.cpp). Which stack may go in which slot is for the screen to decide.

    ZoItemInventory* getEquipSlotItem(int slot) const;
    /// Replace what the slot holds; null empties it.
    void setEquipSlotItemByIndex(int slot, ItemSlot stack);
    void setEquipSkin(ItemSlot stack) { equipSkin_ = std::move(stack); }
    /// Swap two slots as they are, without merging; with an empty slot that is a move. A missing slot changes nothing.
    void changeEquipSlotItemByIndex(int a, int b) { swapSlots(INVEN_AREA_EQUIP, a, INVEN_AREA_EQUIP, b); }
    void changeInvenItemByIndex(int a, int b) { swapSlots(INVEN_AREA_INVEN, a, INVEN_AREA_INVEN, b); }
    void changeInvenNEquipSlot(int index, int slot) { swapSlots(INVEN_AREA_INVEN, index, INVEN_AREA_EQUIP, slot); }
    void changeInvenNSkinSlot(int index) { swapSlots(INVEN_AREA_INVEN, index, INVEN_AREA_SKIN, -1); }

    /// Merges, splits or swaps, as the two slots allow.
    ItemResult moveItem(InvenArea fromArea, int fromIndex, InvenArea toArea, int toIndex);
    /// Puts an equipped stack or the worn skin back in the grid.
    ItemResult unequipItem(InvenArea area, int index);
    void destroyItem(InvenArea area, int index);

    /// Returns how many are left, or -1 when there was none. A spent stack stays until the next refill.
    int useEquipSlotUtilItem(int slot);
    /// Tops up the equipped stacks from the grid; true when it took any.
    bool autoRefillEquipSlot();
    /// True once for a slot that has just been bought.
    bool isEquipSlotIsNew(int slot);
    /// Sees to it that the shop tutorial has an item to show.
    void makeTutorialItem();

private:
    /// Positions in the list of upgrades, as it is stored.
    enum Upgrade { kRocket, kTank, kVision, kEquipSlots, kHitPoints, kUpgradeCount };
    static constexpr int kBaseHitPoints = 3;

    /// One of the numbers that are stored under a key of their own.
    struct Counter {
        const char* key;
        int* value;
        int fallback;
    };
    std::vector<Counter> counters();

    /// kUpgradeCount for an id that has no place in the list.
    static Upgrade upgradeOf(int id);
    UpgradeSuggestion pickUpgradeSuggestion() const;
    void readCounters(const Json::Value& document);
    void readUpgrades(const Json::Value& list);
    void readPendingSpend(const Json::Value& saved);
    void sendPendingSpend(EventListener* listener);
    Json::Value writePendingSpend() const;
    ItemSlot readStack(const Json::Value& stack) const;
    ZoItemInventory makeStack(int id, int count) const;

    const ZoItemReference* equipSkinReference() const;
    bool equipSkinHasOwnLooks() const;

    /// Null for a slot that does not exist.
    ItemSlot* findSlot(InvenArea area, int index);
    void swapSlots(InvenArea areaA, int a, InvenArea areaB, int b);
    ItemResult mergeInvenToEquipSlot(ItemSlot& stored, ItemSlot& equipped);
    ItemResult unequipUtilItem(int slot);
    /// The first stack of the grid that is no skin; -1 when there is none.
    int findFirstUtilStack() const;

    const ZoItemReferenceWrapper& itemDefinitions_;
    bool coinFetched_ = false;
    int coin_ = 0;
    int repairCount_ = 0;
    int tankPlayLevel_ = 1;
    int rocketPlayLevel_ = 1;
    int visionPlayLevel_ = 1;
    int upgradePopupCount_ = 0;
    ItemSlot equipSkin_;
    std::array<ItemSlot, kEquipSlotCount> equipSlots_;
    ZoInventory inventory_;
    std::array<ZoItemInventory, kUpgradeCount> upgrades_;
    std::vector<int> unlockedItemIDs_;
    /// How many of each utility item have been bought, from ITEM_HASTE on.
    std::array<int, ITEM_INVISIBLE - ITEM_HASTE + 1> utilBuyCounts_{};
    int newEquipSlotMarks_ = 0;
    std::optional<CoinSpend> pendingSpend_;
};

}  // namespace nubbo
