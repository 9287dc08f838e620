/*
 * Builds the button that stands for one catalogue entry, with its icon, markers, name, unlock
 * condition and price. makeShopRow picks the frames and adds just the pieces that the entry has
 * data for. showsLock serves both the drawing and outside callers, so the padlock and the meaning
 * of a tap follow one rule.
 */
#include "Shop/Store/ShopRow.h"

#include "Shop/Purchases.h"
#include "Shop/ShopData.h"
#include "Shop/ShopScene.h"
#include "Shop/ShopWidgets.h"

namespace nubbo {
namespace {

constexpr Vec2 kIconPosition{46, 46};
constexpr float kNameSize = 30;
constexpr float kConditionSize = 22;

std::string small(const std::string& name) {
    return ShopScene::getSmallShopIconFileName(name);
}

void addIcon(Widgets& row, const ZoItemShop& entry) {
    ScaledSprite* icon = row.addSprite(small(entry.getShopIconFile()), kIconPosition);
    if (const int count = shop::getShownCount(entry); count > 0) {
        inside(icon).addBitmapText(std::to_string(count), small(kItemCountFont), {58, 17});
    }
    // The tests are independent and the markers share one position, so two that hold at once would
    // overlap. A padlock and the owned mark cannot meet, because showsLock is false for an owned
    // entry.
    for (const auto& [shown, marker] : {std::pair{showsLock(entry), "UI_store_item_locked.png"},
                                        {shop::isMaxedOut(entry), "UI_store_item_max.png"},
                                        {shop::isOwned(entry), "UI_store_item_owned.png"}}) {
        if (shown) row.addSprite(small(marker), kIconPosition, 1);
    }
}

// The condition is written whether or not it has been met.
void addNameAndCondition(Widgets& row, const ZoItemShop& entry) {
    const auto write = [&row](const std::string& text, Vec2 at, float size, Size box) {
        row.addText(text, at, {.size = size, .box = box, .align = TextAlign::Left});
    };
    const int threshold = entry.getLockValue();
    if (entry.getLockType() == LOCK_TYPE_STARS) {
        row.addSprite("Store_list_star.png", {108, 30});
        // The box is narrower than the chapter text's, 184 against 326, to leave room for the
        // star.
        write(systemMessage("MessageNeedStar", threshold), {220, 29}, kConditionSize, {184, 44});
    } else if (entry.getLockType() == LOCK_TYPE_CHAPTER) {
        write(systemMessage("MessageNeedChapter", threshold), {256, 29}, kConditionSize, {326, 44});
    } else {
        // Without a condition the name has the row to itself, so its box is 109 high instead of
        // 62.
        return write(entry.getName(), {256, 46}, kNameSize, {326, 109});
    }
    write(entry.getName(), {256, 63}, kNameSize, {326, 62});
}

void addPrice(Widgets& row, const ZoItemShop& entry, bool onSale) {
    // An event skin gets a fixed text; neither the entry's price nor the sale matters for it.
    const std::string price = entry.getBuyType() == BUY_TYPE_EVENT_SKIN ? "d 0" : getPriceText(entry, onSale);
    // Anchored at its right edge, so longer prices grow to the left and the column stays aligned.
    row.addBitmapText(price, small("Font/UI_Shop_price.fnt"), {832, 36})->setAnchor({1, 0.5f});
}

}  // namespace

Ref<CCScrollLayerButton> makeShopRow(const ZoItemShop& entry, bool onSale, CCScrollLayerButton::TapCallback onTap) {
    const ButtonFrames frames = onSale ? ButtonFrames{"Store_Item_list_sale.png", "Store_Item_list_sale_push.png"}
                                       : ButtonFrames{"Store_Item_list.png", "Store_Item_list_push.png"};
    const auto button = CCScrollLayerButton::buttonWithFrameName(frames, std::move(onTap));
    // An entry without items stays a bare button, but it still has its tap callback.
    if (!shop::hasItems(entry)) return button;
    Widgets row = inside(button.get());
    if (!entry.getShopIconFile().empty()) addIcon(row, entry);
    if (!entry.getName().empty()) addNameAndCondition(row, entry);
    addPrice(row, entry, onSale);
    return button;
}

bool showsLock(const ZoItemShop& entry) {
    // The icon test matches makeShopRow, which calls addIcon, and so draws markers, only for an
    // entry with an icon file.
    return !entry.getShopIconFile().empty() && shop::isLocked(entry) && !shop::isOwned(entry);
}

}  // namespace nubbo
