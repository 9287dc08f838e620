/*
 * Puts the shop page together and decides which tab opens first. A tab's tap comes back to
 * changeTab, which marks the tab and has the list rebuilt. During the tutorial the wished tab
 * gives way to the utility items, where the row to tap is looked up.
 */
#include "Shop/Store/ShopLayer.h"

#include <utility>

#include "App/Analytics.h"
#include "App/GameManager.h"
#include "App/PlatformHelper.h"
#include "Architect/CCScrollLayerButton.h"
#include "Shop/ShopTutorial.h"
#include "Shop/ShopWidgets.h"
#include "Shop/Store/ShopListLayer.h"
#include "Shop/Store/TabLayer.h"

namespace nubbo {
namespace {

// Ahead of the list and its rows.
constexpr int kTouchPriority = 0;
// The edges of the strips: the upper one spans 554 - 86 = 468 to 640, the lower one 0 to 122.
constexpr float kListTop = 468;
constexpr float kListBottom = 122;

enum Z { kListBackZ = -2, kListZ, kStripZ, kTabsZ };

}  // namespace

ShopLayer::ShopLayer(ShopScene* owner) : owner_(owner) {
    tabLayer_ = addChild(make<TabLayer>([this](ShopTabId tab) { changeTab(tab); }), kTabsZ);
    addStrip({0, 0, 960, 172}, {480, 554});
    addSprite("Shop_mask_up.png", {480, 466}, kStripZ);
    addStrip({0, 516, 960, 122}, {480, 61});
    addSprite("Shop_mask_bottom.png", {480, 124}, kStripZ);
    listLayer_ = addChild(make<ShopListLayer>(owner), kListZ);
    addSprite("Store_list_back.png", {480, 295}, kListBackZ);
    enableTargetedTouches(kTouchPriority, Swallow::Yes);
}

// Nothing clips, so the rows that have scrolled away are covered with copies of what lies behind them.
void ShopLayer::addStrip(const Rect& partOfBackground, Vec2 at) {
    const auto strip =
        ScaledSprite::BackSpriteWithFile(GameManager::getResourceFileName(kShopBackground), partOfBackground);
    if (!strip) return;
    strip->setScaleY(nodeScale());
    strip->setScaledPositionInPixels(at);
    addChild(strip, kStripZ);
}

void ShopLayer::onEnter() {
    Analytics::trackPageview("shop_pageview");
    // Read before the branch, so the wish is used up even when the tutorial ignores it.
    const ShopTabId wishedTab = ShopScene::getShopEnterTab();
    if (isShopTutorialRunning()) {
        startTutorial();
    } else {
        changeTab(wishedTab);
    }
}

void ShopLayer::startTutorial() {
    changeTab(SHOP_TAB_UTIL);
    if (CCScrollLayerButton* row = listLayer_->getTutorialRow()) {
        showTutorialStep(*owner_, ShopTutorialStep::TapRow);
        // This must follow showTutorialStep, which switches off every row, this one included.
        row->setIsTouchEnable(true);
        PlatformHelper::hideADBanner(false);
    } else {
        endTutorial(*owner_);
    }
}

void ShopLayer::changeTab(ShopTabId tab) {
    // Tapping the open tab changes nothing, so the list keeps its place. The first call gets
    // through because currentTab_ starts as SHOP_TAB_NONE.
    if (std::exchange(currentTab_, tab) == tab) return;
    tabLayer_->showOpenTab(tab);
    listLayer_->makeShopList(tab);
}

void ShopLayer::setMenuEnabled(bool enabled) {
    tabLayer_->setMenuEnabled(enabled);
    listLayer_->setMenuEnabled(enabled);
}

// A touch on a strip is taken, so that it does not reach the rows hidden there.
bool ShopLayer::onTouchBegan(const Touch& touch) {
    owner_->hideNewBalloonAtInven();
    const float y = windowToDesign(touch.location).y;
    // A touch at 500 is taken here, while one at 300 goes on to the list.
    return y > kListTop || y < kListBottom;
}

}  // namespace nubbo
