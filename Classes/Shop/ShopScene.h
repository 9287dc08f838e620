#pragma once

#include <functional>
#include <string>
#include <vector>

#include "App/Loading/loaderTextureInfo.h"
#include "Architect/Event.h"
#include "Architect/PaddingScene.h"
#include "DataModule/Items/ZoItemShop.h"
#include "Shop/Store/Hatch.h"

namespace nubbo {

class MyMenuLayer;
class TopMenuLayer;
enum ProgressResult : int;

enum ShopPageId { SHOP_PAGE_NONE = -1, SHOP_PAGE_SHOP = 100, SHOP_PAGE_INVEN = 101 };
enum ShopTabId { SHOP_TAB_NONE = -1, SHOP_TAB_UTIL = 200, SHOP_TAB_UPGRADE, SHOP_TAB_SKIN, SHOP_TAB_CANDY };

/// Why a skin's pack is fetched.
enum class SkinDownload { AfterPurchase, BeforeWearing };

/// The shop and the bag: two pages under one top bar. The scene does whatever outlives a page or a popup.
class ShopScene : public PaddingScene, public EventListener {
public:
    static constexpr int kNoSale = -1;

    ShopScene();
    static Ref<ShopScene> node() { return make<ShopScene>(); }

    // Wishes for the next visit. Each getter answers once and then forgets.

    static void setShopEnterTab(ShopTabId tab) { shopEnterTab = tab; }
    static void setShopEnterSale() { shopEnterSale = true; }
    static ShopTabId getShopEnterTab();
    static bool getShopEnterSale();
    /// For the end of the game.
    static void forgetEnterWishes();

    // Loading (ShopAnimations.cpp).

    static void getAnimCacheTextureList(std::vector<loaderTextureInfo>* list);
    static void makeAnimationCacheWithLoadedTexture();
    /// The list's variant of a picture or a font.
    static std::string getSmallShopIconFileName(std::string name);

    // Pages and the top bar.

    void changePage(ShopPageId page);
    ShopPageId getCurrentPage() const { return currentPage_; }
    TopMenuLayer* getTopMenuLayer() const { return topMenuLayer_; }
    /// A modal popup or an alert is up. A finger that was down before it opened must then do nothing more.
    bool isDialogOpen() const;
    /// Builds the shop page's list anew, if that page shows.
    void updateShopList();
    void updateCandyCount();
    void updateCoinCount();
    void updateRepairCount();

    /// The badge and the balloon that point at the bag after a purchase.
    void makeNewAtInven();
    void hideNewAtInven();
    void hideNewBalloonAtInven();

    // Buying (ShopSceneBuying.cpp).

    /// The entry that is on sale during this visit, or kNoSale.
    int getSaleShopID() const { return saleShopId_; }
    bool isOnSale(const ZoItemShop& entry) const { return saleShopId_ != kNoSale && entry.getShopID() == saleShopId_; }
    void showShopPopupLayer(ZoItemShop* entry);
    /// Offers to lift the entry's lock early, or says what that would take.
    void showUnlockPopup(ZoItemShop* entry, bool canPay);
    /// Draws what a hatch that has been paid for holds, and puts it in the bag.
    void makeHatch(const ZoItemShop& entry);
    void showHatchLayer(const ZoItemShop& entry);

    // Skin packs (ShopSceneSkins.cpp).

    void requestSkinData(const ZoItemShop& entry, SkinDownload reason);
    void requestSkinData(int itemID, SkinDownload reason);
    /// True when the skin's pack is on the device. Otherwise it is fetched, and the player has to try again.
    bool ensureSkinData(int itemID);

    void _backScene() override;
    void setMenuEnabled(bool enabled) override;
    void onEvent(const Event& event) override;

protected:
    void onEnter() override;
    void onExit() override;

private:
    void makeSaleShopID();
    void makeSaleShopID(ShopTabId tab);

    void payForUnlock();
    void onUnlockSuccess();

    void downloadPacks(std::vector<std::string> packs, SkinDownload reason);
    void buySkinProgressEndCallBack(ProgressResult result);
    void equipSkinProgressEndCallBack(ProgressResult result);

    static inline ShopTabId shopEnterTab = SHOP_TAB_UTIL;
    static inline bool shopEnterSale = false;

    TopMenuLayer* topMenuLayer_ = nullptr;
    MyMenuLayer* pageLayer_ = nullptr;
    ShopPageId currentPage_ = SHOP_PAGE_NONE;
    int saleShopId_ = kNoSale;
    HatchOutcome hatchOutcome_;
    /// The entry whose early unlock was last offered, until it is paid.
    Ref<ZoItemShop> pendingUnlock_;
    /// A coin payment that the player asked about while an older spend was sent again; offered once that is settled.
    std::function<void()> offerAfterSettling_;
};

}  // namespace nubbo
