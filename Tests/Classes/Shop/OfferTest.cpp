// Offers as the shop page shows and sells them. One without items is made in place, as the catalogue's reader drops
// such rows; the screens still must neither sell it, nor put it on sale, nor hatch anything from it.
// And what each purchase tells analytics.
#include "Architect/CCScrollLayerButton.h"
#include "Classes/Shop/ShopTest.h"
#include "Network/ZoNetworkManager.h"
#include "Scene/Director.h"
#include "Shop/ShopScene.h"
#include "Shop/Store/Hatch.h"
#include "Shop/Store/ShopLayer.h"
#include "Shop/Store/ShopListLayer.h"
#include "Shop/Store/ShopPopupLayer.h"

namespace nubbo {
namespace {

using testing::IsEmpty;

constexpr int kMagnets = 1;
constexpr int kCandyLock = 13;
constexpr int kLuckyEgg = 3281;

// Sold only during a stage; item 610 is defined as a mini-shop good.
constexpr char kKit[] = R"({"name": "Kit", "shopID": 40, "itemID": 610, "count": 50, "buyType": 20, "buyPrice": 5})";

class Offer : public ShopTest {
protected:
    static ShopScene& scene() { return dynamic_cast<ShopScene&>(*Director::get().getRunningScene()); }

    static const std::vector<Ref<Node>>& rows() {
        return scene().getChildByTag<ShopLayer>(SHOP_PAGE_SHOP)->getListLayer()->getAllListItems();
    }

    /// The same entry, as a catalogue that had lost its items would hold it.
    static ZoItemShop& withoutItems(int shopID) {
        ZoItemShop* entry = shop::catalogue().findEntry(shopID);
        EXPECT_NE(entry, nullptr) << shopID;
        entry->setItemIDs({});
        return *entry;
    }

    static ShopPopupLayer* popup() {
        for (const Ref<Node>& child : scene().getChildren()) {
            if (auto* found = dynamic_cast<ShopPopupLayer*>(child.get())) return found;
        }
        return nullptr;
    }

    std::vector<std::string> trackedPurchases() {
        std::vector<std::string> kinds;
        for (const std::vector<std::string>& call : game->java().callsTo("trackEvent")) {
            if (call.at(0) == "buy") kinds.push_back(call.at(1));
        }
        return kinds;
    }

    bool tracked(const std::string& group) {
        return std::ranges::count(game->java().callsTo("trackEvent"), group, [](const auto& call) { return call[0]; });
    }
};

TEST_F(Offer, OneWithoutItemsIsNeverPutOnSale) {
    launch();
    // The only skin with a sale price is owned, and the only such utility has no items.
    fillBag({{kCandySkin, -1}});
    withoutItems(kMagnets);
    for (int visit = 0; visit < 10; ++visit) {
        SCOPED_TRACE(visit);
        ShopScene::setShopEnterSale();
        enter();
        EXPECT_EQ(scene().getSaleShopID(), ShopScene::kNoSale);
        EXPECT_EQ(countFrames("Store_Item_list_sale.png"), 0);
    }
}

TEST_F(Offer, OneWithoutItemsIsABareRowThatOpensABarePopupAndIsNoUpgrade) {
    launch();
    enter();
    tap(kUpgradeTab);
    const std::size_t upgrades = rows().size();
    withoutItems(kCandyLock);
    tap(kUtilTab);
    tap(kUpgradeTab);
    EXPECT_EQ(rows().size(), upgrades - 1);
    EXPECT_FALSE(shows("Candy lock"));

    // Magnets are the first row.
    withoutItems(kMagnets);
    tap(kUtilTab);
    ASSERT_FALSE(rows().empty());
    const auto bare = CCScrollLayerButton::buttonWithFrameName({"Store_Item_list.png", "Store_Item_list_push.png"}, {});
    EXPECT_EQ(rows().front()->getChildren().size(), bare->getChildren().size()) << "no icon, marker, name or price";
    EXPECT_FALSE(shows("Magnets"));
    EXPECT_FALSE(shows("c 500"));

    const Belongings before = belongings();
    tap({500, 421});
    game->untilFrame("Popup_01_4.png");
    EXPECT_EQ(countFrames("Ok_inact.png"), 1);
    EXPECT_EQ(countFrames("Ok.png"), 0);
    EXPECT_EQ(countFrames("Cancel.png"), 0);
    EXPECT_EQ(countFrames("Item_heal.png"), 0);
    EXPECT_FALSE(shows("Magnets"));
    game->tapFrame("Ok_inact.png");
    game->back();
    settle();
    EXPECT_THAT(changesSince(before), IsEmpty());
}

TEST_F(Offer, OneWithoutItemsThatIsPaidForIsToldAsBoughtAndHatchesNothing) {
    launch();
    enter();
    ZoItemShop& egg = withoutItems(kLuckyEgg);
    const Belongings before = belongings();
    game->java().forgetCalls();
    game->sounds();
    scene().showShopPopupLayer(&egg);
    ASSERT_NE(popup(), nullptr);
    // As if the service had said yes to it.
    popup()->onEvent(Event(ZoNetworkManager::get(), E_EVENT_EVENTSKIN_WON));
    confirmMessage("MessageBuyOk");
    settle();
    EXPECT_EQ(popup(), nullptr);
    EXPECT_EQ(countFrames("Popup_02.png"), 0) << "no reveal";
    EXPECT_FALSE(shows(systemMessage("MessageShopNewAtInven"))) << "nothing new in the bag";
    EXPECT_THAT(game->sounds(), testing::Contains("system_shop"));
    EXPECT_THAT(changesSince(before), IsEmpty());
    EXPECT_FALSE(tracked("buy"));
    EXPECT_FALSE(tracked("hatch"));

    scene().makeHatch(egg);
    EXPECT_EQ(drawHatch(egg).itemID, ITEM_ID_NONE);
    EXPECT_THAT(changesSince(before), IsEmpty());
    EXPECT_FALSE(tracked("hatch"));
}

TEST_F(Offer, APurchaseTellsAnalyticsItsKindOnlyForTheShopsOwnKinds) {
    launch({}, kKit);
    enter(10000);
    game->java().forgetCalls();
    const struct {
        Vec2 tab;
        const char* row;
        const char* message;
    } purchases[] = {
        {kUtilTab, "Magnets", "MessageBuyOk"},
        {kUpgradeTab, "Tank 2", "MessageBuyOk"},
        {kCandyTab, "Pouch", "MessageBuyCandySuccess"},
    };
    for (const auto& [tab, row, message] : purchases) {
        SCOPED_TRACE(row);
        buy(tab, row);
        confirmMessage(message);
        settle();
    }
    // Not in any tab, but the popup can be shown one.
    ASSERT_EQ(shop::catalogue().getMiniShopItems().size(), 1u);
    const Belongings before = belongings();
    scene().showShopPopupLayer(shop::catalogue().getMiniShopItems().front().get());
    game->tapFrame("Ok.png");
    confirmMessage("MessageBuyCandySuccess");
    settle();
    EXPECT_EQ(changesSince(before), (Belongings{{"candy", 45}}));

    buy(kSkinTab, "Candy skin");
    confirmMessage("MessageBuyOk_Skin");
    EXPECT_EQ(trackedPurchases(), (std::vector<std::string>{"util", "upg", "coin", "skin"}));
}

}  // namespace
}  // namespace nubbo
