// The numbers that stand for items in saves and in the shop pack, and what can come of using them.
#pragma once

namespace nubbo {

/// Skins and candy packs are defined by the shop pack alone, so an item id travels as a plain int.
enum ItemId {
    ITEM_ID_NONE = -1,

    ITEM_HASTE = 120,
    ITEM_HEAL = 121,
    ITEM_CLOUD = 122,
    ITEM_MAGNET = 123,
    ITEM_DOUBLE = 124,
    ITEM_INVISIBLE = 125,

    ITEM_REPAIR_FIRST = 126,
    ITEM_REPAIR_LAST = 128,

    ITEM_TANK_LV2 = 140,
    ITEM_TANK_LV3 = 141,
    ITEM_ROCKET_LV2 = 142,
    ITEM_ROCKET_LV3 = 143,
    ITEM_VISION_LV2 = 144,
    ITEM_VISION_LV3 = 145,
    ITEM_EQUIP_SLOT = 146,
    ITEM_INVEN_PAGE = 147,
    ITEM_HP = 148,

    /// Skins lie above this id, and candy packs above the next.
    ITEM_SKIN_BASE = 200,
    ITEM_CANDY_PACK_BASE = 600,
};

constexpr bool isUtilItem(int id) {
    return id >= ITEM_HASTE && id <= ITEM_INVISIBLE;
}

constexpr bool isRepairPack(int id) {
    return id >= ITEM_REPAIR_FIRST && id <= ITEM_REPAIR_LAST;
}

/// Decides where the shop lists an item and how it is delivered.
enum ItemType : int {
    ITEM_TYPE_NONE = -1,
    ITEM_TYPE_UTIL = 110,
    ITEM_TYPE_UPGRADE = 111,
    ITEM_TYPE_SKIN = 112,
    ITEM_TYPE_COIN = 113,
    ITEM_TYPE_MINISHOP = 114,
    ITEM_TYPE_NO_SLOT = 115,
};

enum ItemResult {
    ITEM_RESULT_OK = 10000,
    ITEM_RESULT_FAILED = 20000,
    ITEM_RESULT_NO_CANDY = 20001,
    ITEM_RESULT_NO_COIN = 20002,
    ITEM_RESULT_NO_ROOM = 20003,
    ITEM_RESULT_REPAIR_LIMIT = 20004,
    /// The record of a coin spend could not be saved, so it was not sent: nothing was paid.
    ITEM_RESULT_NOT_SAVED = 20005,
    /// The web service was asked; its answer follows as an event.
    ITEM_RESULT_PENDING = 30000,
};

/// What a worn skin does, with the meaning of its ability value.
enum SkinAbility : int {
    SKIN_ABILITY_NONE = -1,

    /// Bonus candies for a clear: in one chapter (the id is its number), anywhere, or of a boss.
    SKIN_ABILITY_CANDY_CHAPTER_FIRST = 1,
    SKIN_ABILITY_CANDY_CHAPTER_LAST = 10,
    SKIN_ABILITY_CANDY_EVERY_STAGE = 11,
    SKIN_ABILITY_CANDY_BOSS = 12,

    /// A factor on the magnet's reach.
    SKIN_ABILITY_MAGNET_RANGE = 13,

    /// Seconds added to a utility item.
    SKIN_ABILITY_LONGER_ITEMS = 14,
    SKIN_ABILITY_LONGER_HASTE = 15,
    SKIN_ABILITY_LONGER_DOUBLE = 16,
    SKIN_ABILITY_LONGER_INVISIBLE = 17,
    SKIN_ABILITY_LONGER_MAGNET = 18,
    SKIN_ABILITY_LONGER_CLOUD = 19,

    /// Seconds of double candy after a repair.
    SKIN_ABILITY_DOUBLE_AFTER_REPAIR = 20,
    /// A free magnet that runs along with another item. It has the usual reach, whatever the value.
    SKIN_ABILITY_MAGNET_WITH_CLOUD = 21,
    SKIN_ABILITY_MAGNET_WITH_DOUBLE = 22,
    /// The chance, from 0 to 1, of a heart just after each transformation.
    SKIN_ABILITY_HEAL_AFTER_FORM = 23,
};

enum LockType : int { LOCK_TYPE_NONE = -1, LOCK_TYPE_STARS = 0, LOCK_TYPE_CHAPTER = 1 };
enum UnlockType : int { UNLOCK_TYPE_NONE = -1, UNLOCK_TYPE_CANDY = 10, UNLOCK_TYPE_COIN = 11 };
enum BuyType : int { BUY_TYPE_NONE = -1, BUY_TYPE_CANDY = 20, BUY_TYPE_COIN = 21, BUY_TYPE_EVENT_SKIN = 23 };

/// The shop entry that the shop tutorial has the player buy.
inline constexpr int kTutorialShopID = 1250;

/// A hatch is a chance at a skin; the shop screen draws it and hands out the prize.
constexpr bool isHatchShopID(int shopID) {
    return shopID == 3281 || shopID == 3291 || shopID == 3301;
}

inline constexpr int kMaxRepairCount = 999;

}  // namespace nubbo
