/*
 * Fills the scrolling list for one tab and turns a tap on a row into the right popup. Each build
 * starts from nothing: a tutorial row and a sale row go on top if they apply, then the tab's
 * entries in catalogue order. Rows are placed by how many are there already, so the order of
 * adding is the order on screen. The scene opens the popups; this layer only picks which.
 */
#include "Shop/Store/ShopListLayer.h"

#include <algorithm>
#include <utility>

#include "Architect/CCScrollLayerButton.h"
#include "Shop/ShopData.h"
#include "Shop/ShopTutorial.h"
#include "Shop/ShopWidgets.h"
#include "Shop/Store/ShopRow.h"

namespace nubbo {
namespace {

constexpr Vec2 kFirstRowPosition{465, 421};
constexpr float kViewHeight = 342;

const ZoShop::Entries& getEntries(ShopTabId tab) {
    switch (tab) {
        case SHOP_TAB_UPGRADE: return shop::catalogue().getUpgradeItems();
        case SHOP_TAB_SKIN: return shop::catalogue().getSkinItems();
        case SHOP_TAB_CANDY: return shop::catalogue().getCoinItems();
        default: return shop::catalogue().getUtilItems();
    }
}

/// Of an upgrade's steps only the next is listed, or the last once all are bought. What has no item is no step.
bool isCurrentStep(const ZoItemShop& entry) {
    if (!shop::hasItems(entry)) return false;
    const int id = shop::getFirstItemID(entry);
    const int bought = shop::inventory().getUpgradeLevel(id);
    switch (id) {
        case ITEM_TANK_LV2:
        case ITEM_ROCKET_LV2:
        // At level 0 the LV2 entry shows, and from level 1 on the LV3 entry does, which therefore
        // stays once bought.
        case ITEM_VISION_LV2: return bought <= 0;
        case ITEM_TANK_LV3:
        case ITEM_ROCKET_LV3:
        case ITEM_VISION_LV3: return bought >= 1;
        case ITEM_EQUIP_SLOT:
        // These entries are matched by count: the one with a count of 2 shows while the level is
        // 2.
        case ITEM_HP: return bought == entry.getCount();
        default: return true;
    }
}

bool isListed(const ZoItemShop& entry, ShopTabId tab) {
    return entry.getShopID() != -1 && !entry.isHidden() && (tab != SHOP_TAB_UPGRADE || isCurrentStep(entry));
}

}  // namespace

ShopListLayer::ShopListLayer(ShopScene* scene) : scene_(scene) {
    setTouchArea(Rect::fromEdges(40, 0, 920, 460));
}

void ShopListLayer::makeShopList(ShopTabId tab) {
    removeAllListItems();
    // The pointer does not own its row, so it must not outlive the rows just removed.
    tutorialRow_ = nullptr;
    const ZoShop::Entries& entries = getEntries(tab);

    if (isShopTutorialRunning()) {
        const auto gift =
            std::ranges::find(entries, kTutorialShopID, [](const auto& entry) { return entry->getShopID(); });
        // If the gift cannot be bought, tutorialRow_ stays null and ShopLayer ends the tutorial.
        if (gift != entries.end() && shop::isForSale(**gift) && !showsLock(**gift))
            tutorialRow_ = makeShopListItem(*gift);
    }
    const auto isSale = [this, tab](const Ref<ZoItemShop>& entry) {
        return scene_->isOnSale(*entry) && isListed(*entry, tab);
    };
    // The sale entry is listed again in its usual place below. A sale that belongs to another tab
    // is not found among these entries.
    if (const auto sale = std::ranges::find_if(entries, isSale); sale != entries.end()) makeShopListItem(*sale);
    for (const Ref<ZoItemShop>& entry : entries) {
        if (isListed(*entry, tab)) makeShopListItem(entry);
    }

    const auto& rows = getAllListItems();
    // The first row's height stands for all rows when the list is measured.
    const float rowHeight = rows.empty() ? 0 : rows.front()->getScaledSize().height;
    const float oldMaxScroll = getMaxScroll();
    setListSize(static_cast<int>(rows.size()), rowHeight, kViewHeight * posScale());
    // The exchange comes first so that shownTab_ is updated in any case. A rebuild of the same tab
    // with an unchanged scroll range, as when a bought upgrade gives way to its next step, keeps
    // the player's place.
    if (std::exchange(shownTab_, tab) != tab || getMaxScroll() != oldMaxScroll) resetListLocation();
    makeScrollBar();
}

CCScrollLayerButton* ShopListLayer::makeShopListItem(const Ref<ZoItemShop>& entry) {
    // The captured Ref keeps the entry alive as long as the row can be tapped.
    const auto onTap = [this, entry](CCScrollLayerButton*) { listItemSelector(entry.get()); };
    const Ref<CCScrollLayerButton> row = makeShopRow(*entry, scene_->isOnSale(*entry), onTap);
    // Counted before the row is added: the third row has two above it and sits two heights below
    // the first.
    const float rowsAbove = static_cast<float>(getAllListItems().size());
    row->setPosition(designToWindow(kFirstRowPosition) - Vec2{0, rowsAbove * row->getScaledSize().height});
    addListItem(row);
    return row.get();
}

void ShopListLayer::listItemSelector(ZoItemShop* entry) {
    // Two fingers may be on two rows; the second must not open a popup over the first one's.
    if (scene_->isDialogOpen()) return;

    const int unlockPrice = shop::getUnlockPrice(*entry);
    // A locked entry leads to its unlock offer, not to the purchase. The offer opens even when the
    // player cannot pay, and then says what is needed.
    if (!showsLock(*entry)) {
        if (shop::hasCurrency(*entry)) scene_->showShopPopupLayer(entry);
    } else if (entry->getUnlockType() == UNLOCK_TYPE_CANDY) {
        scene_->showUnlockPopup(entry, shop::progress().checkCandy(unlockPrice));
    } else if (entry->getUnlockType() == UNLOCK_TYPE_COIN) {
        scene_->showUnlockPopup(entry, shop::inventory().checkCoin(unlockPrice));
    }
}

void ShopListLayer::makeScrollBar() {
    setScrollBar("Scrollbar.png", {904, 421});
}

void ShopListLayer::setMenuEnabled(bool enabled) {
    setTouchEnabled(enabled);
    setListButtonsEnabled(getAllListItems(), enabled);
}

}  // namespace nubbo
