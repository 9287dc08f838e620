// The shop page: buying, refusals, early unlocks, sales and hatches.
#include "App/GameManager.h"
#include "Classes/Shop/ShopTest.h"
#include "Core/Format.h"
#include "DataModule/Files/ZoFileIO.h"
#include "Network/Http.h"
#include "Network/ZoNetworkManager.h"
#include "Shop/ShopScene.h"
#include "Shop/Store/Hatch.h"

namespace nubbo {
namespace {

using testing::Contains;
using testing::IsEmpty;

// Fixture built around one price list. The tests replay purchases() undisturbed, with a kill at
// the first alert, and with a kill before the service answers, and expect the same changes each
// time.
class Store : public ShopTest {
protected:
    // The message is that of the first alert, and others may follow it. The changes are
    // differences, negative for what is paid, and a belonging that is not named must stay as it
    // was.
    struct Purchase {
        Vec2 tab;
        const char* row;
        const char* message;
        Belongings changes;
    };

    // The order matters for the tank: Tank 2 and Tank 3 each raise the same upgrade by one level,
    // so Tank 3 has to come second. The candy prices add up to 3200 and the coin prices to 27,
    // which the starting balances must cover.
    static std::vector<Purchase> purchases() {
        return {
            {kUtilTab, "Magnets", "MessageBuyOk", {{"candy", -500}, {"item 123", 5}}},
            {kUtilTab, "Clouds", "MessageBuyOk", {{"coins", -3}, {"item 122", 2}}},
            {kUtilTab, "Repairs", "MessageBuyOk", {{"candy", -400}, {"repairs", 10}}},
            {kUtilTab, "Coin repairs", "MessageBuyOk", {{"coins", -4}, {"repairs", 30}}},
            {kUpgradeTab, "Tank 2", "MessageBuyOk", {{"candy", -600}, {"upgrade 140", 1}}},
            {kUpgradeTab, "Tank 3", "MessageBuyOk", {{"coins", -5}, {"upgrade 140", 1}}},
            {kSkinTab, "Candy skin", "MessageBuyOk_Skin", {{"candy", -800}, {"item 201", 1}}},
            {kSkinTab, "Coin skin", "MessageBuyOk_Skin", {{"coins", -6}, {"item 202", 1}}},
            {kSkinTab, "Event skin", "MessageBuyOk_Skin", {{"item 203", 1}}},
            {kSkinTab, "Lucky egg", "MessageBuyOk_Hatch", {{"candy", -900}, {"item 228", 1}}},
            {kCandyTab, "Pouch", "MessageBuyCandySuccess", {{"coins", -9}, {"candy", 1000}}},
        };
    }

    // Compares the texts on screen with the stored amounts, padded with zeros to a fixed width:
    // 9500 candy must read 00009500. Other texts may be on screen as well.
    void expectCountersToAgree() {
        Belongings now = belongings();
        EXPECT_THAT(game->texts(), testing::IsSupersetOf({format("%08d", now["candy"]), format("%05d", now["coins"]),
                                                          format("%03d", now["repairs"])}));
    }

    /// Makes the spend at the service just as the game sends it, and gives the answer.
    std::string payAtService(const CoinSpend& spend) {
        // The request name is taken from the pending spend, not made up here. That is what lets
        // the game's own later attempt count as the same spend instead of a second one.
        const Form form{{"id", GameManager::get()->getUniqueID()},
                        {"coin", std::to_string(spend.price)},
                        {"request", spend.request}};
        std::string answer;
        const std::atomic<bool> never = false;
        http::perform(
            {.url = serviceAddress() + "/auth/use_coin/", .form = form},
            [&answer](std::string_view part) { return answer.append(part), true; }, never);
        return answer;
    }

    /// Reads the alerts of a purchase, whatever they are, until the shop is free again.
    void finishPurchase() {
        // An alert without an OK button is waited out. The loop has no limit, so it suits only
        // purchases whose alerts all close by themselves or through OK.
        while (countFrames("Popup_01_4.png") + countFrames("Popup_02.png") > 0) {
            if (countFrames("Ok.png") > 0) game->tapFrame("Ok.png");
            game->wait(0.2);
        }
    }
};

TEST_F(Store, EachKindOfGoodIsDeliveredForItsPriceAndShownOnTheCounters) {
    launch();
    // Without this grant the event skin is refused, as the test of the refusals shows.
    grantSkin("Skin203");
    enter(10000);
    // The belongings are noted anew for each purchase, so one wrong delivery does not spoil the
    // checks of the rows after it.
    for (const Purchase& purchase : purchases()) {
        SCOPED_TRACE(purchase.row);
        const Belongings before = belongings();
        buy(purchase.tab, purchase.row);
        confirmMessage(purchase.message);
        finishPurchase();
        EXPECT_EQ(changesSince(before), purchase.changes);
        expectCountersToAgree();
    }
    // A skin is more than an entry in the bag: its pack must have arrived in full too. The last
    // one comes out of the lucky egg.
    for (const char* pack : {"Skin201", "Skin202", "Skin203", "Skin228"}) {
        EXPECT_TRUE(ZoFileIO::isPatchsetCompleteExist(pack)) << pack;
    }
    EXPECT_EQ(shop::inventory().getTankPlayLevel(), 3);
    // One and the same call must hold all three words; its other arguments do not matter.
    EXPECT_THAT(game->java().callsTo("trackEvent"), Contains(testing::IsSupersetOf({"buy", "skin", "shopID_21"})));
}

TEST_F(Store, GoodsAndPriceAgreeAfterAKillAtTheFirstAlert) {
    launch();
    grantSkin("Skin203");
    enter(10000);
    for (const Purchase& purchase : purchases()) {
        SCOPED_TRACE(purchase.row);
        const Belongings before = belongings();
        buy(purchase.tab, purchase.row);
        // The kill comes as soon as the first message is up and before it is confirmed. Goods and
        // price must therefore be saved together by the time the player is told, and not when the
        // alert closes.
        game->untilText(systemMessage(purchase.message));
        killAndReturn();
        EXPECT_EQ(changesSince(before), purchase.changes);
    }
}

TEST_F(Store, GoodsAndPriceAgreeAfterAKillBeforeTheServicesAnswerIsRead) {
    launch();
    // Tank 3 costs coins and is bought below, but Tank 2 costs candy and is skipped by the loop,
    // so its level is given beforehand.
    shop::inventory().upgradeUpgradeItem(ITEM_TANK_LV2, true);
    enter();
    const auto expectPaidOnce = [this](const Belongings& before, const Belongings& changes) {
        // The shop sends the spend again as it opens; it must neither lose nor repeat it.
        game->wait(0.2);
        EXPECT_FALSE(shop::inventory().getPendingSpend());
        EXPECT_EQ(changesSince(before), changes);
        // The second kill shows that the settled purchase was saved and did not exist in memory
        // alone.
        killAndReturn();
        EXPECT_EQ(changesSince(before), changes);
    };
    for (const Purchase& purchase : purchases()) {
        // Candy and free goods involve no coin spend at the service. Five rows remain: the clouds,
        // the coin repairs, Tank 3, the coin skin and the pouch.
        if (!purchase.changes.contains("coins")) continue;
        SCOPED_TRACE(purchase.row);
        const Belongings before = belongings();
        buy(purchase.tab, purchase.row);
        // Without a request under way the kill would hit a finished purchase and the test would
        // prove nothing.
        ASSERT_FALSE(ZoNetworkManager::get()->isIdle()) << "the spend is on its way";
        // The game dies with the spend sent and the answer unread. Opening the shop after the
        // relaunch has to bring the goods, without a new tap on the row.
        game->killBeforeAnswers();
        game->relaunch();
        showShop();
        expectPaidOnce(before, purchase.changes);
    }

    // Lifting a lock is a coin spend too, but it delivers an unlocked item instead of goods, so it
    // needs its own run through the same kill.
    SCOPED_TRACE("Coin lock");
    const Belongings before = belongings();
    tap(kUpgradeTab);
    tapRow("Coin lock");
    game->untilText(systemMessage("MessageUnLockByCoin", 7));
    game->tapFrame("Ok.png");
    ASSERT_FALSE(ZoNetworkManager::get()->isIdle());
    game->killBeforeAnswers();
    game->relaunch();
    showShop();
    expectPaidOnce(before, {{"coins", -7}, {"unlocked 144", 1}});
}

TEST_F(Store, ASpendThatGotNoAnswerIsSettledUnderItsNameWhenTheShopOpensNextOrThePlayerAsksAgain) {
    launch();
    enter();
    // OK on the failure alert sends the spend again at once, while Cancel leaves it pending until
    // the shop is next opened. Both ways must end with the same belongings.
    for (const bool asksAgain : {false, true}) {
        SCOPED_TRACE(asksAgain ? "asked again" : "the shop opens next");
        const Belongings before = belongings();
        stopService();
        buy(kUtilTab, "Clouds");
        confirmMessage("MessageServer_UseCoinFailed");
        const std::optional<CoinSpend> spend = shop::inventory().getPendingSpend();
        ASSERT_TRUE(spend) << "without an answer the spend may have been made";

        // It was, and only the answer was lost on its way back.
        restartService();
        // Now the service has taken the coins while the game still holds the spend as pending.
        // When the game sends it again under the same name, the total must stay at 3 coins; a
        // second charge would make it 6.
        const std::string made = payAtService(*spend);
        ASSERT_THAT(made, testing::HasSubstr("success")) << made;
        if (asksAgain) {
            game->tapFrame("Ok.png");
            confirmMessage("MessageBuyOk");
            finishPurchase();
        } else {
            game->tapFrame("Cancel.png");
            showShop();
        }
        EXPECT_FALSE(shop::inventory().getPendingSpend());
        const Belongings paidOnce{{"coins", -3}, {"item 122", 2}};
        EXPECT_EQ(changesSince(before), paidOnce);
        killAndReturn();
        EXPECT_EQ(changesSince(before), paidOnce);
    }
}

TEST_F(Store, AnUnsettledSpendIsSettledBeforeAnotherOneStarts) {
    launch();
    enter();
    const Belongings before = belongings();
    // The service makes the spend, and the game does not live to read the answer.
    buy(kUtilTab, "Clouds");
    ASSERT_FALSE(ZoNetworkManager::get()->isIdle());
    game->killBeforeAnswers();
    // Nor does the service answer when the shop sends it again as it opens.
    stopService();
    game->relaunch();
    // With the service down the spend stays pending after the shop opens. The alert about the
    // unknown balance also comes up, and is confirmed below once the service is back.
    game->screen(SCENE_SHOP);
    game->wait(0.2);
    ASSERT_TRUE(shop::inventory().getPendingSpend());

    restartService();
    confirmMessage("MessageServer_GetCoinFailed");
    settle();
    tap(kUtilTab);
    tapRow("Coin repairs");
    // The popup offers the coin repairs, so the older spend must be settled by the time it
    // appears. Otherwise a new spend could take its place and the clouds would be paid for but
    // lost.
    game->untilFrame("Popup_01_4.png");
    EXPECT_FALSE(shop::inventory().getPendingSpend()) << "settled before the next purchase is offered";
    game->tapFrame("Ok.png");
    confirmMessage("MessageBuyOk");
    settle();
    // Both purchases together: 3 coins for the clouds and 4 for the repairs, each charged once.
    const Belongings paidForBoth{{"coins", -7}, {"item 122", 2}, {"repairs", 30}};
    EXPECT_EQ(changesSince(before), paidForBoth);
    killAndReturn();
    EXPECT_EQ(changesSince(before), paidForBoth);
}

TEST_F(Store, EachRefusalSaysWhyAndChangesNothing) {
    launch();
    // One candy less than the magnets cost, to test the very edge of the price check.
    enter(499);
    const auto expectRefusal = [this](Vec2 tab, const char* row, const char* message) {
        SCOPED_TRACE(row);
        // What the test set up by hand, such as the filled bag, has to be saved before the
        // belongings are noted. Otherwise the kill could undo it and the difference would look
        // like an effect of the refusal.
        shop::saveGoodsAndPrice();
        const Belongings before = belongings();
        buy(tab, row);
        confirmMessage(message);
        settle();
        EXPECT_THAT(changesSince(before), IsEmpty());
        killAndReturn();
        EXPECT_THAT(changesSince(before), IsEmpty());
    };
    expectRefusal(kUtilTab, "Magnets", "MessageBuyFailedCandy");
    expectRefusal(kUtilTab, "Dear", "MessageBuyFailedCoin");
    expectRefusal(kUtilTab, "Too many repairs", "MessageBuy_RepairFailed");
    expectRefusal(kSkinTab, "Event skin", "MessageServer_EventSkinCheck_DoNotWin");

    // The bag is filled only now, so that the refusals above come from their own causes. Clouds
    // and an egg both need a place in the bag.
    fillBag(std::vector(PAGE_SLOT_COUNT, std::pair<int, int>{ITEM_HASTE, 1}));
    expectRefusal(kUtilTab, "Clouds", "MessageBuyFailedInven");
    expectRefusal(kSkinTab, "Empty egg", "MessageBuyFailedInven");
}

TEST_F(Store, TheServiceRefusesCoinsThatTheGameOnlyThinksItHas) {
    launch({}, R"({"name": "Dear lock", "shopID": 16, "itemID": 147, "count": 1, "buyType": 20, "buyPrice": 10,
                   "lockType": 1, "lockValue": 1, "unlockType": 11, "unlockPrice": 101})");
    enter();
    // This alters the game's own count and not the balance at the service. The lock's price of 101
    // passes the check in the game, and the refusal has to come from the service.
    shop::inventory().setCoin(500);
    const Belongings before = belongings();
    buy(kUtilTab, "Dear");
    confirmMessage("MessageBuyFailedCoin");
    settle();
    EXPECT_THAT(changesSince(before), IsEmpty());

    tap(kUpgradeTab);
    tapRow("Dear lock");
    confirm(systemMessage("MessageUnLockByCoin", 101));
    confirmMessage("MessageBuyFailedCoin");
    settle();
    EXPECT_THAT(changesSince(before), IsEmpty());
    killAndReturn();
    tap(kUpgradeTab);
    tapRow("Dear lock");
    // The message about too few coins shows that the made-up 500 did not survive the restart, and
    // that the refused unlock was not saved.
    EXPECT_TRUE(shows(systemMessage("MessageUnLockFailedCoin", 101))) << "the lock is still there";
}

TEST_F(Store, WithoutTheServiceCoinsBuyNothingAndCandyStillDoes) {
    launch();
    // Exactly the price of the candy skin, which is bought at the end.
    enter(800);
    stopService();
    const Belongings before = belongings();

    buy(kUtilTab, "Clouds");
    confirmMessage("MessageServer_UseCoinFailed");
    // Cancel does not drop the spend for the clouds. It stays pending and stands in the way of the
    // next coin spend, though not of candy.
    game->tapFrame("Cancel.png");
    buy(kSkinTab, "Event skin");
    confirmMessage("MessageServer_EventSkinCheck_Failed");
    game->back();
    // The clouds, which the service may yet have sold, are asked about again first, and in vain: the unlock is not
    // even offered.
    tap(kUpgradeTab);
    tapRow("Coin lock");
    confirmMessage("MessageServer_UseCoinFailed");
    ASSERT_TRUE(shop::inventory().getPendingSpend());
    EXPECT_EQ(shop::inventory().getPendingSpend()->subject, 2) << "the clouds";
    EXPECT_THAT(changesSince(before), IsEmpty());

    buy(kSkinTab, "Candy skin");
    confirmMessage("MessageBuyOk_Skin");
    // The sale itself needs no service, but fetching the skin's pack does. The failure is reported
    // after the purchase, and the skin stays owned and paid for.
    confirmMessage("MessageServer_Failed_SkinUpdate");
    EXPECT_EQ(changesSince(before), (Belongings{{"candy", -800}, {"item 201", 1}}));
    // The inventory opens, so no leftover alert is blocking the shop.
    game->tapFrame("Inventory.png");
    EXPECT_EQ(countFrames("Inven_inventory.png"), 1);
}

TEST_F(Store, AnUnknownBalanceIsAskedForAgainUntilThePlayerGivesUp) {
    launch();
    // Set by hand so that the tutorial does not mix with the alerts under test.
    shop::progress().setShopTutorialDone();
    stopService();
    game->screen(SCENE_SHOP);
    // Confirming asks for the balance again, which fails again and brings the same alert back;
    // Cancel ends the round. The pause that follows gives a further alert time to appear, and the
    // coin counter is left at zero.
    confirmMessage("MessageServer_GetCoinFailed");
    game->untilText(systemMessage("MessageServer_GetCoinFailed"));
    game->tapFrame("Cancel.png");
    game->wait(1);
    EXPECT_EQ(countFrames("Popup_02.png"), 0);
    EXPECT_TRUE(shows("00000"));
}

TEST_F(Store, WhatIsOwnedOrMaxedOutIsMarkedAndCannotBeBoughtAgain) {
    launch();
    fillBag({{kCandySkin, -1}});
    // Each call raises the tank by one level, so two of them bring it to the top, where Tank 3 is
    // marked as the maximum and the row of Tank 2 is gone.
    for (int step = 0; step < 2; ++step) shop::inventory().upgradeUpgradeItem(ITEM_TANK_LV2, true);
    enter(10000);
    const Belongings before = belongings();
    for (const auto& [tab, row, marker] : {std::tuple{kSkinTab, "Candy skin", "UI_store_item_owned_small.png"},
                                           {kUpgradeTab, "Tank 3", "UI_store_item_max_small.png"}}) {
        tap(tab);
        EXPECT_EQ(countFrames(marker), 1);
        tapRow(row);
        // The greyed button is tapped on purpose. Cancel must still be there afterwards, which
        // shows that the tap neither bought anything nor closed the popup.
        game->tapFrame("Ok_inact.png");
        game->tapFrame("Cancel.png");
        settle();
    }
    EXPECT_FALSE(shows("Tank 2"));
    EXPECT_THAT(changesSince(before), IsEmpty());
}

TEST_F(Store, LocksAreLiftedEarlyForCandyOrCoinsAndStayLifted) {
    launch();
    // One candy short of the 250 that the candy lock asks; the 6 coins set below are likewise one
    // short of the coin lock's 7.
    enter(249);
    tap(kUpgradeTab);
    tapRow("Firm lock");
    EXPECT_EQ(countFrames("Ok.png"), 0);
    tapRow("Candy lock");
    confirm(systemMessage("MessageUnLockFailedCandy", 250));
    shop::inventory().setCoin(6);
    tapRow("Coin lock");
    confirm(systemMessage("MessageUnLockFailedCoin", 7));
    shop::inventory().setCoin(100);

    // Brings the candy to 260, enough for the unlock with 10 left over. The belongings are noted
    // after this, so the top-up is not counted as a change.
    shop::progress().increaseCandy(11);
    const Belongings before = belongings();
    tapRow("Coin lock");
    game->tapFrame("Cancel.png");
    tapRow("Candy lock");
    confirm(systemMessage("MessageUnLockByCandy", 250));
    expectCountersToAgree();
    tapRow("Coin lock");
    confirm(systemMessage("MessageUnLockByCoin", 7));
    settle();
    expectCountersToAgree();
    // Of the locks on this tab only the firm one is left, which cannot be bought off.
    EXPECT_EQ(countFrames("UI_store_item_locked_small.png"), 1);

    killAndReturn();
    // Unlocks have to outlast the game just as goods do, and the cancelled popup must have cost
    // nothing.
    EXPECT_EQ(changesSince(before),
              (Belongings{{"candy", -250}, {"coins", -7}, {"unlocked 142", 1}, {"unlocked 144", 1}}));
    buy(kUpgradeTab, "Candy lock");
    confirmMessage("MessageBuyOk");
}

TEST_F(Store, ASaleIsListedTwiceAndChargesItsPriceForThatVisitOnly) {
    launch();
    fillBag({{kCandySkin, -1}});
    shop::progress().increaseCandy(1000);
    // The pick is a number of draws, and may come up empty.
    for (int visit = 0; visit < 10 && countFrames("Store_Item_list_sale.png") == 0; ++visit) {
        // The wish for a sale holds for one visit, so it is repeated before each attempt. Ten
        // visits make it very unlikely that none of them gets a sale.
        ShopScene::setShopEnterSale();
        enter();
        EXPECT_TRUE(shows("Magnets")) << "the only skin with a sale price is owned";
    }
    EXPECT_EQ(countFrames("Store_Item_list_sale.png"), 2);
    const Belongings before = belongings();
    buy(kUtilTab, "Magnets");
    confirmMessage("MessageBuyOk");
    // The sale price of 300 is charged in place of the usual 500.
    EXPECT_EQ(changesSince(before), (Belongings{{"candy", -300}, {"item 123", 5}}));

    // Opened without a new wish, the shop is back to the usual price and shows no sale rows.
    showShop();
    EXPECT_EQ(countFrames("Store_Item_list_sale.png"), 0);
    EXPECT_TRUE(shows("c 500"));
}

TEST_F(Store, AWishedTabOpensOnceAndNoWishOutlivesTheGame) {
    launch();
    ShopScene::setShopEnterTab(SHOP_TAB_UPGRADE);
    enter();
    EXPECT_TRUE(shows("Tank 2"));
    // Coming back from the inventory shows the magnets and not the upgrades, so the wished tab was
    // used up by the first opening.
    game->tapFrame("Inventory.png");
    game->back();
    EXPECT_TRUE(shows("Magnets"));

    // These wishes are made but not used before the kill. The new game must start on the usual tab
    // without a sale, so they may not be saved anywhere.
    ShopScene::setShopEnterTab(SHOP_TAB_CANDY);
    ShopScene::setShopEnterSale();
    killAndReturn();
    EXPECT_TRUE(shows("Magnets"));
    EXPECT_EQ(countFrames("Store_Item_list_sale.png"), 0);
}

TEST_F(Store, RowsBehindTheCounterCannotBeTappedAndTwoFingersOpenOnePopup) {
    launch({.size = {800, 480}});
    enter();
    game->tap(500, 100);
    EXPECT_EQ(countFrames("Popup_01_4.png"), 0);

    // Both fingers go down on neighbouring rows before the next frame and come up within one frame
    // as well, so the two taps compete for the popup.
    game->down(1, 500, 421);
    game->down(2, 500, 330);
    game->step();
    game->up(1);
    game->up(2);
    game->step();
    EXPECT_EQ(countFrames("Popup_01_4.png"), 1);
}

TEST_F(Store, AnEggWithoutItsSkinGivesOneItemAfterARevealThatCannotBeSkipped) {
    launch();
    enter();
    const Belongings before = belongings();
    buy(kSkinTab, "Empty egg");
    confirmMessage("MessageBuyOk_Hatch");
    // Back and a tap on the screen are the usual ways to hurry a reveal. The last picture and the
    // failure message must still come in their turn.
    game->back();
    game->tap(480, 250);
    game->untilFrame("hatch_crowking_30.png");
    confirmMessage("MessageHatch_Fail");
    EXPECT_THAT(game->sounds(), Contains("hatch_fail"));
    EXPECT_TRUE(shows(systemMessage("MessageShopNewAtInven")));

    // The consolation is drawn at random, so any of the three items will do, but exactly one piece
    // of it. ElementsAre also rules out any change besides it and the price.
    const auto consolation = testing::Pair(testing::AnyOf("item 123", "item 124", "item 125"), 1);
    EXPECT_THAT(changesSince(before), testing::ElementsAre(testing::Pair("coins", -8), consolation));
}

TEST_F(Store, TheHatchKeepsItsOddsFromSecondToSecond) {
    launch();
    const auto egg = make<ZoItemShop>();
    egg->setItemIDs({HATCH_SKIN_DINO});
    egg->setTag(200);
    constexpr int kDraws = 4000;
    std::map<int, double> shares;
    for (int draw = 0; draw < kDraws; ++draw) {
        // The draws lie one second apart in game time, so odds that lean on the clock would show
        // up as skewed shares.
        game->skipTime(1);
        shares[drawHatch(*egg).itemID] += 1.0 / kDraws;
    }
    // The skin takes a fifth, and the other four fifths are split 40, 30 and 30 among the
    // consolations, giving 0.32, 0.24 and 0.24. With 4000 draws the share of the skin strays by
    // about 0.006 as a rule, so the tolerance is a little over three times that.
    EXPECT_NEAR(shares[HATCH_SKIN_DINO], 0.2, 0.02);
    EXPECT_NEAR(shares[ITEM_MAGNET], 0.8 * 0.4, 0.03);
    EXPECT_NEAR(shares[ITEM_DOUBLE], 0.8 * 0.3, 0.03);
    EXPECT_NEAR(shares[ITEM_INVISIBLE], 0.8 * 0.3, 0.03);
}

TEST_F(Store, ASkinWhosePackIsAPathIsNeitherSoldNorDefined) {
    launch();
    enter();
    tap(kSkinTab);
    // Proves that the skin tab is really open, without which the missing row below would mean
    // nothing.
    EXPECT_TRUE(shows("Candy skin"));
    EXPECT_FALSE(shows("Hostile skin"));
    // The skin must be unknown by its number too, so that it cannot be reached around the shop
    // page.
    EXPECT_EQ(shop::findDefinition(kHostileSkin), nullptr);
}

TEST_F(Store, TheShippedCatalogueHasEveryCaseAndEveryRowOpensWithItsPictures) {
    launchShipped();
    enter();
    std::set<std::string> cases;
    int opened = 0;
    const ZoShop& catalogue = shop::catalogue();
    for (const auto& [tab, entries] : {std::pair{kUtilTab, catalogue.getUtilItems()},
                                       {kUpgradeTab, catalogue.getUpgradeItems()},
                                       {kSkinTab, catalogue.getSkinItems()},
                                       {kCandyTab, catalogue.getCoinItems()}}) {
        for (const Ref<ZoItemShop>& entry : entries) {
            cases.insert(format("lock %d", entry->getLockType()));
            if (entry->getLockType() != LOCK_TYPE_NONE) cases.insert(format("unlock %d", entry->getUnlockType()));
            // A sale price of 0 counts as a sale, since only -1 stands for none. The set gathers
            // the kinds of price and lock that occur, for the comparison at the end.
            cases.insert(format("%s %d", entry->getSalePrice() > -1 ? "sale" : "price", entry->getBuyType()));
            // The lock is lifted once its kind is noted, so that the popups are opened for
            // unlocked items.
            shop::inventory().setItemUnLocked(shop::getFirstItemID(*entry));
        }
        tap(tab);
        for (const Ref<ZoItemShop>& entry : entries) {
            // Entries without a row on screen are passed over. The count of opened rows keeps the
            // test from succeeding when hardly any are listed.
            if (!shows(entry->getName())) continue;
            tapRow(entry->getName());
            EXPECT_EQ(countFrames("Popup_01_4.png"), 1) << entry->getName();
            game->back();
            ++opened;
        }
    }
    EXPECT_GE(opened, 24) << "14 items, 6 upgrades and 4 candy packs at least";
    EXPECT_THAT(cases, testing::IsSupersetOf({"lock 0", "lock 1", "unlock -1", "unlock 10", "unlock 11", "price 20",
                                              "price 21", "sale 20", "sale 21"}));
}

}  // namespace
}  // namespace nubbo
