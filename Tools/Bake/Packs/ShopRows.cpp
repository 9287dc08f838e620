/*
 * Turns one item or offer into its JSON row, and refuses members that are out of range or do not
 * go together. definitionRow() settles the item's type, and offerRow() takes the finished
 * definition, because the count, the price and the tutorial's check depend on that type. The texts
 * are left to offerText(), as they vary by language while the rest of the row does not. No state
 * is kept between calls.
 */
#include "Packs/ShopRows.h"

#include <algorithm>

namespace bake {
namespace {

using namespace nubbo;

constexpr int kLargestID = 32767;
constexpr int kLargestAmount = 9'999'999;
constexpr int kLongestSeconds = 600;
constexpr int kLastSkinID = 499;
constexpr int kLargestStack = 99;

/// Where the shop lists an item, and which ids can be delivered from there.
struct Kind {
    std::string_view name;
    ItemType type;
    // A plain function pointer, which a lambda without captures converts to, so the table can be
    // constexpr.
    bool (*takes)(int id);
};

// The ids overlap: a repair pack may be util or minishop, and a candy pack candy or minishop. The
// type therefore cannot be told from the id, and the source has to name it.
constexpr Kind kKinds[] = {
    {"util", ITEM_TYPE_UTIL, [](int id) { return isUtilItem(id) || isRepairPack(id); }},
    {"upgrade", ITEM_TYPE_UPGRADE, [](int id) { return id >= ITEM_TANK_LV2 && id <= ITEM_HP; }},
    {"skin", ITEM_TYPE_SKIN, [](int id) { return id > ITEM_SKIN_BASE && id <= kLastSkinID; }},
    {"candy", ITEM_TYPE_COIN, [](int id) { return id > ITEM_CANDY_PACK_BASE; }},
    {"minishop", ITEM_TYPE_MINISHOP, [](int id) { return isRepairPack(id) || id > ITEM_CANDY_PACK_BASE; }},
};

ItemType readType(const Record& item, int id) {
    const std::string name = item.text("type");
    const Kind* kind = std::ranges::find(kKinds, name, &Kind::name);
    // fail() must not return here, because the next line reads through `kind`, which would be the
    // end of the table.
    if (kind == std::end(kKinds)) item.fail("\"type\" must be util, upgrade, skin, candy or minishop");
    if (!kind->takes(id)) item.fail("item " + std::to_string(id) + " cannot be of the type " + name);
    return kind->type;
}

void addSkinFields(Json::Value& row, const Record& item) {
    row["skinEquipIconFile"] = item.text("wornIcon");
    row["ingameData"] = item.text("pack");
    int ability = 0;
    // Either member brings in the reading of both, so an ability and its value go together. A skin
    // with neither keeps ability 0 and gets no "skinSpecial".
    if (item.has("ability") || item.has("value")) {
        ability = item.integer("ability", SKIN_ABILITY_CANDY_CHAPTER_FIRST, SKIN_ABILITY_HEAL_AFTER_FORM);
        row["skinSpecial"] = item.number("value");
    }
    // Packs two facts into one number: the last digit tells whether the skin has its own looks,
    // and the rest is the ability. Without an ability the tag is 1 or 0.
    row["tag"] = ability * 10 + (item.flag("ownLooks") ? 1 : 0);
}

int readCount(const Record& offer, int id, ItemType type) {
    // A skin has no amount, so "count" is not read for it.
    if (type == ITEM_TYPE_SKIN) return -1;
    // Of these two the shop lists the offer whose count is the number bought so far.
    if (id == ITEM_EQUIP_SLOT || id == ITEM_HP) return offer.integer("count", 0, 2);
    // Must follow the test of the two ids above: ITEM_HP is in the upgrade range as well, and
    // would get 1 here.
    if (type == ITEM_TYPE_UPGRADE) return 1;
    // The limit follows the id and not the type, so a repair pack has the same one under util and
    // minishop.
    return offer.integer("count", 1,
                         isUtilItem(id)     ? kLargestStack
                         : isRepairPack(id) ? kMaxRepairCount
                                            : kLargestAmount);
}

/// Writes `typeKey` and `valueKey` of the row from whichever of two members the offer has; false when it has neither.
bool addEither(Json::Value& row, const char* typeKey, const char* valueKey, const Record& offer,
               std::pair<const char*, int> first, std::pair<const char*, int> second, int least) {
    if (offer.has(first.first) && offer.has(second.first))
        offer.fail(std::string("give \"") + first.first + "\" or \"" + second.first + "\", not both");
    // Falls to the second member whenever the first is absent, so the next line finds nothing only
    // if both are. For a price of 30 coins, the key is "coins", the type BUY_TYPE_COIN and the
    // value 30.
    const auto [key, type] = offer.has(first.first) ? first : second;
    if (!offer.has(key)) return false;
    row[typeKey] = type;
    row[valueKey] = offer.integer(key, least, kLargestAmount);
    return true;
}

void addPrice(Json::Value& row, const Record& offer, ItemType type) {
    // The service refuses to spend 0 coins.
    const int least = offer.has("coins") ? 1 : 0;
    const bool priced =
        addEither(row, "buyType", "buyPrice", offer, {"candy", BUY_TYPE_CANDY}, {"coins", BUY_TYPE_COIN}, least);
    if (offer.flag("event")) {
        // An event's prize gets a buyType but no buyPrice.
        if (priced || type != ITEM_TYPE_SKIN) offer.fail("only a skin without a price can be an event's prize");
        row["buyType"] = BUY_TYPE_EVENT_SKIN;
    } else if (!priced) {
        offer.fail("an offer needs a price in \"candy\" or \"coins\"");
    }
    // A sale must be below the full price: 100 allows at most 99. An offer that is free or an
    // event's prize counts as 0, which makes the upper bound -1 and leaves no sale price in range.
    if (offer.has("sale")) row["salePrice"] = offer.integer("sale", least, row.get("buyPrice", 0).asInt() - 1);
}

void addLock(Json::Value& row, const Record& offer) {
    // Both parts are optional. A lock may stand without a price to lift it, but not the other way
    // round.
    const bool locked =
        addEither(row, "lockType", "lockValue", offer, {"stars", LOCK_TYPE_STARS}, {"chapter", LOCK_TYPE_CHAPTER}, 1);
    const bool unlockable = addEither(row, "unlockType", "unlockPrice", offer, {"unlockCandy", UNLOCK_TYPE_CANDY},
                                      {"unlockCoins", UNLOCK_TYPE_COIN}, 1);
    if (unlockable && !locked) offer.fail("there is no lock to lift");
}

void fillIn(std::string& text, const char* key, const Record& source) {
    const std::string placeholder = std::string("{") + key + "}";
    // Replaces every occurrence, and ends because the digits put in hold no placeholder. The
    // number is read only once a placeholder is found, so a text that does not mention it works
    // without the member.
    for (size_t at; (at = text.find(placeholder)) != std::string::npos;) {
        std::string digits = std::to_string(source.integer(key, 0, kLargestAmount));
        // Works from the right, so that the positions still to come do not shift: 1234567 becomes
        // 1234,567 and then 1,234,567.
        for (int comma = static_cast<int>(digits.size()) - 3; comma > 0; comma -= 3) digits.insert(comma, ",");
        text.replace(at, placeholder.size(), digits);
    }
}

}  // namespace

Json::Value definitionRow(const Record& item) {
    item.allowOnly({"id", "type", "icon", "name", "description", "offers", "button", "seconds", "pack", "wornIcon",
                    "ability", "value", "ownLooks"});
    const int id = item.integer("id", 1, kLargestID);
    const ItemType type = readType(item, id);

    Json::Value row;
    row["itemID"] = id;
    row["typeID"] = type;
    row["invenIconFile"] = item.text("icon");
    if (type == ITEM_TYPE_SKIN) addSkinFields(row, item);
    // "ingameData" is shared between types: a skin keeps its pack there, a utility item its
    // button. "tag" is shared too, between a skin's ability and the seconds below.
    if (isUtilItem(id)) row["ingameData"] = item.text("button");
    // Healing acts at once. Without its seconds, the protection after a repair would never end.
    if ((isUtilItem(id) && id != ITEM_HEAL) || id == ITEM_REPAIR_LAST)
        row["tag"] = item.integer("seconds", 1, kLongestSeconds);
    return row;
}

Json::Value offerRow(const Record& item, const Json::Value& definition, const Record& offer) {
    offer.allowOnly({"shopID", "count", "candy", "coins", "event", "sale", "stars", "chapter", "unlockCandy",
                     "unlockCoins", "chance", "hidden", "icon", "name", "description"});
    // Read back from the row of definitionRow(), so `definition` must belong to the same item.
    const auto type = static_cast<ItemType>(definition["typeID"].asInt());
    const int shopID = offer.integer("shopID", 0, kLargestID);

    Json::Value row;
    row["shopID"] = shopID;
    row["itemID"] = definition["itemID"];
    row["count"] = readCount(offer, definition["itemID"].asInt(), type);
    // An offer's own icon goes before the item's.
    row["shopIconFile"] = (offer.has("icon") ? offer : item).text("icon");
    row["hidden"] = offer.flag("hidden");
    addPrice(row, offer, type);
    addLock(row, offer);

    // A hatch must state its chance, which goes into "tag"; any other offer may not have one.
    if (isHatchShopID(shopID))
        row["tag"] = offer.integer("chance", 1, 1000);
    else if (offer.has("chance"))
        offer.fail("only a hatch has a chance");
    // Looks for the lock in the finished row, so it has to come after addLock().
    if (shopID == kTutorialShopID && (type != ITEM_TYPE_UTIL || !offer.has("candy") || row.isMember("lockType")))
        offer.fail("the tutorial's offer must be a utility item for candy, without a lock");
    return row;
}

std::string offerText(const Record& item, const Record& offer, const char* key, const char* language) {
    // Chosen for each key, so an offer can have its own name and still use the item's description.
    const Record& source = offer.has(key) ? offer : item;
    std::string text = source.translation(key, language);
    // The count comes from the offer and the seconds from the item, whichever of them holds the
    // text. One text of the item can thus serve offers of different sizes.
    fillIn(text, "count", offer);
    fillIn(text, "seconds", item);
    // Both known placeholders are filled in by now, so a brace that is left belongs to an unknown
    // or misspelt one.
    if (text.find('{') != std::string::npos) source.fail("a text may hold only {count} and {seconds}: " + text);
    return text;
}

}  // namespace bake
