// The small records that carry items through the player's data.
#pragma once

#include <string>
#include <utility>

#include "DataModule/Items/ItemCodes.h"

namespace nubbo {

class ZoItem {
public:
    int getItemID() const { return itemID_; }
    void setItemID(int id) { itemID_ = id; }

private:
    int itemID_ = ITEM_ID_NONE;
};

/// What an item id stands for.
class ZoItemReference : public ZoItem {
public:
    ItemType getTypeID() const { return typeID_; }
    void setTypeID(ItemType type) { typeID_ = type; }

    /// The frame that shows the item in lists and slots.
    const std::string& getInvenIconFile() const { return invenIconFile_; }
    void setInvenIconFile(std::string frame) { invenIconFile_ = std::move(frame); }

    /// The frame that shows a skin while it is worn.
    const std::string& getSkinEquipIconFile() const { return skinEquipIconFile_; }
    void setSkinEquipIconFile(std::string frame) { skinEquipIconFile_ = std::move(frame); }

    /// A skin's pack, or the frame of a utility item's button in play.
    const std::string& getIngameData() const { return ingameData_; }
    void setIngameData(std::string data) { ingameData_ = std::move(data); }

    /// A utility item's seconds. For a skin, ten times its ability, plus 1 if it has looks of its own.
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

    /// The value of a skin's ability.
    float getSkinSpecial() const { return skinSpecial_; }
    void setSkinSpecial(float value) { skinSpecial_ = value; }

private:
    ItemType typeID_ = ITEM_TYPE_NONE;
    std::string invenIconFile_;
    std::string skinEquipIconFile_;
    std::string ingameData_;
    int tag_ = -1;
    float skinSpecial_ = -1;
};

/// An amount of an item.
class ZoItemView : public ZoItem {
public:
    int getCount() const { return count_; }
    void setCount(int count) { count_ = count; }

    /// Null for an id without a definition. Good until the shop pack is next reloaded.
    const ZoItemReference* getReference() const { return reference_; }
    void setReference(const ZoItemReference* reference) { reference_ = reference; }

private:
    int count_ = 0;
    const ZoItemReference* reference_ = nullptr;
};

/// A stack that the player owns. A skin's count is -1.
class ZoItemInventory : public ZoItemView {};

}  // namespace nubbo
