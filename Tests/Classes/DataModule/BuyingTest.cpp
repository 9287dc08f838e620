/*
 * Checks what a purchase costs and delivers, from the reading of the shop's rows to the suggestion
 * of upgrades. Each test installs its own rows, buys through buy() and compares the result code
 * with what the player then has. Candy purchases are settled within the call. One that returns
 * ITEM_RESULT_PENDING delivers only when answer() sends the matching event through the network
 * manager, so the order of purchases and answers is part of what is tested.
 */
#include <filesystem>

#include "Classes/BlockedFile.h"
#include "Classes/DataModule/DataTest.h"
#include "DataModule/Archive/PackFiles.h"
#include "Network/ZoNetworkManager.h"

namespace nubbo {
namespace {

class Buying : public DataTest {
protected:
    static ItemResult buy(ZoItemShop* entry, bool onSale = false) { return shop().buy(entry, nullptr, onSale); }

    // Plays the service's part without a connection: the event goes out through the network
    // manager as a real answer would, and the tests read its effect straight after. Only a success
    // carries a balance in intParam[1].
    static void answer(E_EVENT_TYPE type, int request = COIN_REQUEST_SPEND) {
        // The inventory hears a spend's answer too, and keeps the balance that comes with it.
        constexpr int kBalanceAfter = 50;
        Event event(ZoNetworkManager::get(), type);
        event.intParam[0] = request;
        if (type == E_EVENT_COIN_SUCCESS) event.intParam[1] = kBalanceAfter;
        ZoNetworkManager::get()->sendEvent(event);
    }
};

TEST_F(Buying, EntriesAreListedByTheirFirstItemAndBadOnesDropped) {
    // Three of the seven rows are kept: the two that begin with 120 and the one for 208. An ID of
    // 999, an empty list, an ID given as text and a bare number are dropped without spoiling the
    // rest.
    installShop(R"({"itemID": [120, 121], "shopID": 1}, {"itemID": 120, "shopID": 2}, {"itemID": 208},
                   {"itemID": 999}, {"itemID": []}, {"itemID": "120"}, 7)");
    EXPECT_EQ(shop().getUtilItems().size(), 2u);
    EXPECT_EQ(shop().getSkinItems().size(), 1u);
    // Two rows begin with this item, and the lookup gives the later one, shopID 2 and not 1.
    EXPECT_EQ(shop().getUtilItem(ITEM_HASTE)->getShopID(), 2);
}

TEST_F(Buying, CandyIsTakenOnlyForWhatIsDelivered) {
    installShop(R"({"itemID": 120, "count": 10, "buyType": 20, "buyPrice": 500, "salePrice": 120.7},
                   {"itemID": 121, "count": 1, "buyType": 22, "buyPrice": 1},
                   {"itemID": 122, "count": 1, "buyType": 20, "buyPrice": 1},
                   {"itemID": 126, "count": 980, "buyType": 20, "buyPrice": 1})");
    // One short of the full price of 500, yet enough for the sale price, so the same entry is
    // refused here and sold further down.
    progress().increaseCandy(499);
    EXPECT_EQ(buy(shop().getUtilItem(ITEM_HASTE)), ITEM_RESULT_NO_CANDY);
    // The price of 1 is covered, so it is the row's buyType of 22 that gets it refused.
    EXPECT_EQ(buy(shop().getUtilItem(ITEM_HEAL)), ITEM_RESULT_FAILED);
    // The kits that a new player holds and these 980 come to one more than the limit. The pack is
    // refused whole, not cut to fit.
    EXPECT_EQ(buy(shop().getUtilItem(ITEM_REPAIR_FIRST)), ITEM_RESULT_REPAIR_LIMIT);
    EXPECT_EQ(buy(nullptr), ITEM_RESULT_FAILED);
    // None of the four refusals above may take candy.
    EXPECT_EQ(progress().getTotalCandyCount(), 499);

    EXPECT_EQ(buy(shop().getUtilItem(ITEM_HASTE), true), ITEM_RESULT_OK);
    EXPECT_EQ(inventory().getInventoryItemByIndex(0)->getCount(), 10);
    EXPECT_THAT(earned(), testing::ElementsAre(ACHIEVE_BUY_HASTE));

    while (inventory().makeNewEmptyItemInInven()) continue;
    // The loop above has used up the cells, so a new kind of item finds no place although it could
    // be paid for.
    EXPECT_EQ(buy(shop().getUtilItem(ITEM_CLOUD)), ITEM_RESULT_NO_ROOM);
    // One kit less makes room for exactly 980, so the pack refused before now fills the count to
    // its limit. Kits need no cell, which is why the full inventory does not stop them.
    inventory().useRepair();
    EXPECT_EQ(buy(shop().getUtilItem(ITEM_REPAIR_FIRST)), ITEM_RESULT_OK);
    EXPECT_EQ(inventory().getRepairCount(), kMaxRepairCount);
    // The sale price of 120.7 is charged as 120, its fraction dropped, and the repair pack costs
    // 1. The item without room cost nothing, which leaves 378.
    EXPECT_EQ(progress().getTotalCandyCount(), 499 - 120 - 1);
}

TEST_F(Buying, CoinGoodsArriveOnceAndOnlyWithTheServicesYes) {
    installShop(R"({"itemID": 601, "count": 2000, "buyType": 21, "buyPrice": 5})");
    EXPECT_EQ(buy(shop().getCoinItem(601)), ITEM_RESULT_PENDING);
    // The refusal closes the purchase, so the success that comes after it has nothing left to
    // deliver.
    answer(E_EVENT_COIN_NOT_ENOUGH);
    answer(E_EVENT_COIN_SUCCESS);
    EXPECT_EQ(progress().getTotalCandyCount(), 0);

    EXPECT_EQ(buy(shop().getCoinItem(601)), ITEM_RESULT_PENDING);
    answer(E_EVENT_COIN_SUCCESS);
    // A repeated answer must not deliver again: the total stays at 2000 and does not reach 4000.
    answer(E_EVENT_COIN_SUCCESS);
    EXPECT_EQ(progress().getTotalCandyCount(), 2000);

    // One below the price of 5, so the purchase is refused at once and never becomes pending.
    inventory().setCoin(4);
    EXPECT_EQ(buy(shop().getCoinItem(601)), ITEM_RESULT_NO_COIN);
}

TEST_F(Buying, ACoinPurchaseThatIsNotSentSaysWhyAndLeavesNothingToDeliver) {
    installShop(R"({"itemID": 601, "count": 2000, "buyType": 21, "buyPrice": 5})");
    const struct {
        const char* refusal;
        bool olderSpend;
        bool blockInventory;
        ItemResult result;
    } cases[] = {
        {"an older spend is unsettled", true, false, ITEM_RESULT_FAILED},
        {"the spend's record cannot be saved", false, true, ITEM_RESULT_NOT_SAVED},
    };
    for (const auto& [refusal, olderSpend, blockInventory, result] : cases) {
        SCOPED_TRACE(refusal);
        // Each case starts from a new game, because the older spend of the first case exists in
        // memory only and would otherwise refuse the second purchase too, hiding the reason under
        // test.
        relaunch();
        // A chapter that the service may have sold: its answers are not a purchase's.
        if (olderSpend) inventory().getPendingSpend() = CoinSpend{CoinSpend::Kind::ChapterUnlock, 2, 1000, "older"};
        // Where the inventory's save writes first.
        std::optional<BlockedFile> blocker;
        if (blockInventory) blocker.emplace(pathOf(kInventoryArchive) + "tmp");

        EXPECT_EQ(buy(shop().getCoinItem(601)), result);
        EXPECT_TRUE(ZoNetworkManager::get()->isIdle()) << "nothing was sent";
        // A refused purchase leaves no spend of its own behind, and it does not clear the older
        // one either.
        EXPECT_EQ(inventory().getPendingSpend().has_value(), olderSpend);
        // Such as the answer to a purchase of an earlier run that is sent again: it pays for that one only.
        answer(E_EVENT_COIN_SUCCESS);
        EXPECT_EQ(progress().getTotalCandyCount(), 0);
        blocker.reset();
    }
}

TEST_F(Buying, AHatchDeliversNothingItselfAndAnEventSkinWhenItIsWon) {
    installShop(
        R"({"itemID": 208, "count": -1, "buyType": 20, "shopID": 3291}, {"itemID": 208, "count": -1, "buyType": 23})");
    // The row names no price, so a player without candy gets OK; the skin is still not owned
    // afterwards.
    EXPECT_EQ(buy(shop().getSkinItems()[0].get()), ITEM_RESULT_OK);
    EXPECT_EQ(buy(shop().getSkinItems()[1].get()), ITEM_RESULT_PENDING);
    EXPECT_FALSE(inventory().isOwnItem(kSkin));
    answer(E_EVENT_EVENTSKIN_WON, 0);
    EXPECT_TRUE(inventory().isOwnItem(kSkin));
    EXPECT_THAT(earned(), testing::ElementsAre(ACHIEVE_SKIN_FIRST));
}

TEST_F(Buying, AnUpgradeIsSuggestedOnceEarnedAndThenEveryTwentiethTime) {
    installShop(R"({"itemID": 140, "buyType": 20, "buyPrice": 100, "lockType": 0, "lockValue": 2},
                   {"itemID": 142, "buyType": 20, "buyPrice": 100},
                   {"itemID": 144, "buyType": 20, "buyPrice": 100, "lockType": 1, "lockValue": 1})");
    progress().updateStageRecord(0, 0, 100, 3);
    EXPECT_EQ(inventory().getUpgradePopupTag(), UPGRADE_SUGGEST_NONE);

    progress().updateStageRecord(0, 0, 0, 4);
    // Calls 0, 20 and 40 suggest the upgrade and the 38 others do not. The call above that had
    // nothing to suggest did not use up a turn, or the first one here would give none.
    for (int call = 0; call <= 40; ++call)
        EXPECT_EQ(inventory().getUpgradePopupTag(), call % 20 == 0 ? UPGRADE_SUGGEST_TANK : UPGRADE_SUGGEST_NONE);
}

}  // namespace
}  // namespace nubbo
