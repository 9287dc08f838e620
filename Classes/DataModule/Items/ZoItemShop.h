#pragma once

#include <string>
#include <vector>

#include "App/Prelude.h"
#include "Core/Ref.h"
#include "DataModule/Items/ZoItem.h"

namespace nubbo {

class ZoChapterWrapper;

/// One offer of the shop: getCount() of each of its items, for a price.
///
/// Entries are counted because the catalogue is rebuilt whenever a pack arrives, which can happen while a
/// shop screen is open. A screen that keeps an entry holds it through a Ref.
class ZoItemShop : public Object, public ZoItemView {
public:
    int getShopID() const { return shopID_; }
    void setShopID(int id) { shopID_ = id; }
    const std::vector<int>& getItemIDs() const { return itemIDs_; }
    void setItemIDs(std::vector<int> ids) { itemIDs_ = std::move(ids); }

    const std::string& getShopIconFile() const { return shopIconFile_; }
    void setShopIconFile(std::string frame) { shopIconFile_ = std::move(frame); }
    const std::string& getName() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& getDescription() const { return description_; }
    void setDescription(std::string text) { description_ = std::move(text); }
    bool isHidden() const { return hidden_; }
    void setHidden(bool hidden) { hidden_ = hidden; }

    LockType getLockType() const { return lockType_; }
    void setLockType(LockType type) { lockType_ = type; }
    /// The whole stars to have, or the number of the chapter to clear, counted from 1.
    int getLockValue() const { return lockValue_; }
    void setLockValue(int value) { lockValue_ = value; }
    /// Whether the lock's condition is still unmet. An early unlock is the inventory's to remember.
    bool isLockedBy(const ZoChapterWrapper& progress) const;
    /// What lifts the lock early.
    UnlockType getUnlockType() const { return unlockType_; }
    void setUnlockType(UnlockType type) { unlockType_ = type; }
    float getUnlockPrice() const { return unlockPrice_; }
    void setUnlockPrice(float price) { unlockPrice_ = price; }

    BuyType getBuyType() const { return buyType_; }
    void setBuyType(BuyType type) { buyType_ = type; }
    float getBuyPrice() const { return buyPrice_; }
    void setBuyPrice(float price) { buyPrice_ = price; }
    /// -1 or less for an entry that is never on sale.
    float getSalePrice() const { return salePrice_; }
    void setSalePrice(float price) { salePrice_ = price; }
    /// What is charged: the one or the other, without its fraction.
    int getPrice(bool onSale) const;

    /// For a hatch, the chance of its skin per mille.
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

private:
    int shopID_ = -1;
    std::vector<int> itemIDs_;
    std::string shopIconFile_;
    std::string name_;
    std::string description_;
    bool hidden_ = false;
    LockType lockType_ = LOCK_TYPE_NONE;
    int lockValue_ = -1;
    BuyType buyType_ = BUY_TYPE_NONE;
    float buyPrice_ = 0;
    float salePrice_ = -1;
    UnlockType unlockType_ = UNLOCK_TYPE_NONE;
    float unlockPrice_ = 0;
    int tag_ = -1;
};

}  // namespace nubbo
