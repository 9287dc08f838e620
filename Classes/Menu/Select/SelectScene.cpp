/*
 * When the transition into the selection screen ends, this code either starts the shop tutorial
 * or, once that is done, moves on from a beaten boss and draws for one popup offer. A confirmed
 * offer comes back through onEvent, where its tag decides how the shop opens. The boss and
 * first-run flags live in GameManager's select memory, so other screens can set them while no
 * selection scene exists.
 */
#include "Menu/Select/SelectScene.h"

#include <cstdlib>
#include <utility>

#include "App/Analytics.h"
#include "App/GameManager.h"
#include "App/PlatformHelper.h"
#include "Architect/Popups/OfferPopups.h"
#include "Architect/Popups/ShopTutorialLayer.h"
#include "DataModule/Inventory/ZoInventoryWrapper.h"
#include "DataModule/Items/ZoShop.h"
#include "DataModule/Progress/ZoChapterWrapper.h"
#include "Menu/Documents.h"
#include "Menu/Select/SelectLayer.h"
#include "Play/PlayManager/PlayManager.h"
#include "Shop/ShopScene.h"

namespace nubbo {
namespace {

constexpr int kOfferZ = 100;
/// An upgrade's offer has its suggestion for a tag.
constexpr int kSaleTag = 4;
/// Clearing this stage of the first chapter starts the guided visit to the shop.
constexpr int kShopTutorialStage = 3;

// Relies on the suggestions from tank to vision having consecutive values. The sale tag has to
// stay outside that range, because onEvent tests for upgrades first.
bool isUpgradeTag(std::intptr_t tag) {
    return tag >= UPGRADE_SUGGEST_TANK && tag <= UPGRADE_SUGGEST_VISION;
}

}  // namespace

SelectScene::SelectScene() : layer_(addChild(SelectLayer::node())) {
    layer_->Initialize(this);
}

void SelectScene::setIsBossClear(bool clear) {
    GameManager::get()->getSelectMemory().isBossClear = clear;
}

bool SelectScene::getFirstRunDone() {
    return GameManager::get()->getSelectMemory().firstRunDone;
}

void SelectScene::setFirstRunDone() {
    GameManager::get()->getSelectMemory().firstRunDone = true;
}

void SelectScene::onTransitionFinished() {
    Analytics::trackPageview("stage_pageview");
    // Until the tutorial is done, neither the boss advance nor an offer runs, and a pending boss
    // flag stays set.
    if (menu::progress().getShopTutorialDone()) {
        advanceAfterBoss();
        makeOffer();
    } else if (menu::progress().isStageClear(0, kShopTutorialStage)) {
        startShopTutorial();
    }
    PlatformHelper::showADBanner();
}

void SelectScene::advanceAfterBoss() {
    const int chapters = PlayManager::get()->getChapterCount();
    // The exchange reads and clears the flag at once, so one win moves the strip once. The zero
    // test also protects the modulo below: with 5 chapters, index 4 gives (4 + 1) % 5 = 0.
    if (!std::exchange(GameManager::get()->getSelectMemory().isBossClear, false) || chapters == 0) return;
    // The last boss leads back to the first chapter.
    layer_->changeChapterScreen((layer_->getCurrentChapterID() + 1) % chapters);
}

void SelectScene::makeOffer() {
    // A suggested upgrade takes precedence over the sale. The draw is 0 to 99, so a frequency of
    // 0.25 lets 0 to 24 through, 0 never passes and 1 always does.
    const UpgradeSuggestion suggestion = menu::inventory().getUpgradePopupTag();
    if (suggestion != UPGRADE_SUGGEST_NONE) {
        showUpgradePopup(suggestion);
    } else if (static_cast<float>(lrand48() % 100) < ZoDataManager::get()->getShop()->getSaleFreq() * 100) {
        showSurpriseSalePopup();
    }
}

void SelectScene::showSurpriseSalePopup() {
    const auto popup = SurpriseSaleLayer::node();
    popup->Initialize(true, kSaleTag, this);
    GameManager::get()->showPopup(this, popup, kOfferZ);
}

void SelectScene::showUpgradePopup(UpgradeSuggestion suggestion) {
    const auto popup = UpgradePopupLayer::node();
    popup->Initialize(true, suggestion, this);
    GameManager::get()->showPopup(this, popup, kOfferZ);
}

void SelectScene::startShopTutorial() {
    GameManager::isShopTutorialIng = true;
    removeChildByTag(kShopTutorialTag);
    const auto step = ShopTutorialLayer::node();
    step->Initialize(this, {446, 544, 302, 60}, {595, 454}, 1, true);
    GameManager::get()->showPopup(this, step, kShopTutorialZ);
    // The whole menu is switched off first, so that the later call has the last word on the shop
    // button.
    setMenuEnabled(false);
    layer_->enableShopButton();
}

void SelectScene::setMenuEnabled(bool enabled) {
    layer_->setMenuEnabled(enabled);
}

void SelectScene::onEvent(const Event& event) {
    if (event.type != E_EVENT_CONFIRM_OK) return;
    if (isUpgradeTag(event.intParam[0])) {
        Analytics::trackEvent("shop", "upgrade");
        Analytics::trackEvent("promote", "upg_ok");
        ShopScene::setShopEnterTab(SHOP_TAB_UPGRADE);
    } else if (event.intParam[0] == kSaleTag) {
        Analytics::trackEvent("shop", "sale");
        Analytics::trackEvent("promote", "sale_ok");
        ShopScene::setShopEnterSale();
    } else {
        return;
    }
    GameManager::get()->startScreen(SCENE_SHOP, true);
}

}  // namespace nubbo
