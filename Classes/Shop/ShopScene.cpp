/*
 * Runs the shop screen: a top bar that stays, and one page at a time, the shop or the bag, which
 * changePage swaps. The constructor sets up the tutorial flag and the sale before onEnter opens
 * the first page. Later updates and switching the menus on or off are passed on to the bar and the
 * current page. The static wishes for a tab or a sale are set before the scene exists and are used
 * up when read.
 */
#include "Shop/ShopScene.h"

#include <algorithm>
#include <utility>

#include "App/Analytics.h"
#include "App/GameManager.h"
#include "App/PlatformHelper.h"
#include "Architect/Popups/ConfirmLayer.h"
#include "Shop/Bag/InvenLayer.h"
#include "Shop/Purchases.h"
#include "Shop/ShopData.h"
#include "Shop/ShopTutorial.h"
#include "Shop/ShopWidgets.h"
#include "Shop/Store/ShopLayer.h"
#include "Shop/Store/ShopListLayer.h"
#include "Shop/TopMenuLayer.h"

namespace nubbo {
namespace {

constexpr int kBackgroundZ = -1;
constexpr int kTopBarZ = 1;
constexpr int kBadgeZ = 2;

// The values are 6, 7 and 8. Pages are added to the same parent with their page id as tag, so the
// two ranges must not overlap.
enum class BadgeTag { Badge = 6, Balloon, BalloonText };

}  // namespace

ShopScene::ShopScene() {
    // Set before any page is made, since the pages ask whether the tutorial runs as they build
    // themselves.
    if (!shop::progress().getShopTutorialDone()) GameManager::isShopTutorialIng = true;
    if (getShopEnterSale()) makeSaleShopID();

    // Only its width stretches, so that the shop page's strips of it match. Black bars cover what is above and below.
    addBackground(kShopBackground, kBackgroundZ)->setScaleY(nodeScale());
    topMenuLayer_ = addChild(make<TopMenuLayer>(this), kTopBarZ);
}

ShopTabId ShopScene::getShopEnterTab() {
    // Reading resets the wish, so a second call gives SHOP_TAB_UTIL and the next visit does not
    // inherit this one's tab.
    return std::exchange(shopEnterTab, SHOP_TAB_UTIL);
}

bool ShopScene::getShopEnterSale() {
    return std::exchange(shopEnterSale, false);
}

void ShopScene::forgetEnterWishes() {
    shopEnterTab = SHOP_TAB_UTIL;
    shopEnterSale = false;
}

void ShopScene::onEnter() {
    changePage(SHOP_PAGE_SHOP);
    if (!isShopTutorialRunning()) PlatformHelper::showADBanner();
    updateCoinCount();
    // Last, as a new request drops the one before: the spend's answer brings the balance too.
    resumeCoinSpend(this);
}

void ShopScene::onExit() {
    shop::inventory().save();
}

void ShopScene::changePage(ShopPageId page) {
    // Records the new page and compares it with the old in one step; asking for the open page
    // rebuilds nothing.
    if (std::exchange(currentPage_, page) == page) return;

    removeChild(pageLayer_);
    const bool isShop = page == SHOP_PAGE_SHOP;
    // Both branches are converted to the base type, as a conditional expression needs one common
    // type.
    const auto layer = isShop ? Ref<MyMenuLayer>(make<ShopLayer>(this)) : Ref<MyMenuLayer>(make<InvenLayer>(this));
    topMenuLayer_->showBagOpen(!isShop);
    // Before it enters: a tutorial step that it shows then will switch it off through the scene.
    pageLayer_ = layer.get();
    addChild(layer, 0, page);
    // Opening the bag counts as having seen what is new there.
    if (!isShop) hideNewAtInven();
}

void ShopScene::_backScene() {
    // From the bag, back leads to the shop page, and only from there out of the scene. Once
    // backRequested_ is set, a further press does nothing.
    if (currentPage_ == SHOP_PAGE_INVEN) {
        Analytics::trackEvent("shop", "back_inven");
        changePage(SHOP_PAGE_SHOP);
    } else if (!backRequested_) {
        shop::inventory().save();
        PaddingScene::_backScene();
    }
}

void ShopScene::setMenuEnabled(bool enabled) {
    topMenuLayer_->setMenuEnabled(enabled);
    // There is no page until the first changePage, while the top bar exists from the constructor
    // on.
    if (pageLayer_) pageLayer_->setMenuEnabled(enabled);
}

bool ShopScene::isDialogOpen() const {
    // Finds dialogs by their type, and only among the scene's direct children; one added deeper
    // down would go unnoticed.
    return std::ranges::any_of(getChildren(),
                               [](const Ref<Node>& child) { return dynamic_cast<ConfirmLayer*>(child.get()); });
}

void ShopScene::updateShopList() {
    // The cast yields null while the bag is open. No update is lost, as going back makes a new
    // ShopLayer.
    if (auto* page = dynamic_cast<ShopLayer*>(pageLayer_)) page->getListLayer()->updateShopList();
}

void ShopScene::updateCandyCount() {
    topMenuLayer_->updateCandyCount();
}

void ShopScene::updateCoinCount() {
    topMenuLayer_->updateCoinCount();
}

void ShopScene::updateRepairCount() {
    topMenuLayer_->updateRepairCount();
}

void ShopScene::makeNewAtInven() {
    // The badge stands for the whole set: while it is there the balloon is not added again, even
    // after hideNewBalloonAtInven has taken the balloon away alone.
    if (getChildByTag(BadgeTag::Badge)) return;
    addAnimation("ANIM_NEW", {772, 602}, kBadgeZ)->setTag(BadgeTag::Badge);
    addSprite("Balloon_shop.png", {813, 476}, kBadgeZ)->setTag(BadgeTag::Balloon);
    addText(systemMessage("MessageShopNewAtInven"), {813, 452}, {.size = 24, .box = {228, 102}}, kBadgeZ)
        ->setTag(BadgeTag::BalloonText);
}

void ShopScene::hideNewAtInven() {
    removeChildByTag(BadgeTag::Badge);
    hideNewBalloonAtInven();
}

void ShopScene::hideNewBalloonAtInven() {
    removeChildByTag(BadgeTag::Balloon);
    removeChildByTag(BadgeTag::BalloonText);
}

}  // namespace nubbo
