// Purchases whose saves fail: what reaches the disk is always a whole purchase or none of it.
#include <filesystem>

#include "Classes/BlockedFile.h"
#include "Classes/Shop/ShopTest.h"
#include "Network/ZoNetworkManager.h"

namespace nubbo {
namespace {

namespace fs = std::filesystem;

// The tests block only the inventory's file, make a purchase, and compare what memory holds with
// what a restarted game reads back.
class ShopSaves : public ShopTest {
protected:
    /// Where the inventory's save writes first, so that the inventory alone cannot be saved.
    std::unique_ptr<BlockedFile> blockTheInventory() {
        return std::make_unique<BlockedFile>(game->dataDir() + "/Nubbo/Data/dataFile3.zoztmp");
    }
    // A purchase with a failed save can leave two alerts, one for its result and one for the save.
    // They are closed one at a time, and a single alert is fine too.
    void closeAlerts() {
        for (int alert = 0; alert < 2 && countFrames("Ok.png") > 0; ++alert) game->tapFrame("Ok.png");
    }
};

TEST_F(ShopSaves, GoodsThatCannotBeSavedLeaveTheirPriceUnpaidOnDiskAndAreSavedByTheNextSave) {
    const Belongings bought{{"candy", -500}, {"item 123", 5}};
    const struct {
        const char* ending;
        bool orderly;
        Belongings onDisk;
    } cases[] = {
        {"a kill", false, {}},
        {"an orderly end", true, bought},
    };
    for (const auto& [ending, orderly, onDisk] : cases) {
        SCOPED_TRACE(ending);
        launch();
        enter(1000);
        // Taken after enter() has saved the 1000 candy, so a difference of nothing means that the
        // disk still holds all of it.
        const Belongings before = belongings();
        auto blocker = blockTheInventory();
        buy(kUtilTab, "Magnets");
        // Waits without pressing OK, because both alerts have to be seen before either is closed.
        game->untilText(systemMessage("MessageBuyOk"), 5);
        EXPECT_TRUE(shows(systemMessage("MessageSaveFailed")));
        closeAlerts();
        EXPECT_EQ(changesSince(before), bought) << "in memory";

        // Lifted before the game ends: the save made by quit() has to succeed, while after a kill
        // nothing more is written and the price must still be unpaid.
        blocker->lift();
        if (orderly) {
            game->quit();
            game->relaunch();
            showShop();
        } else {
            killAndReturn();
        }
        EXPECT_EQ(changesSince(before), onDisk);
    }
}

TEST_F(ShopSaves, ACoinSpendWhoseRecordCannotBeSavedIsNotSentAndSaysSo) {
    const struct {
        const char* spend;
        Vec2 tab;
        const char* row;
        /// Asked before a lock is paid for.
        int unlockPrice;
    } cases[] = {
        {"a purchase", kUtilTab, "Clouds", 0},
        {"an early unlock", kUpgradeTab, "Coin lock", 7},
    };
    for (const auto& [spend, tab, row, unlockPrice] : cases) {
        SCOPED_TRACE(spend);
        launch();
        enter();
        const Belongings before = belongings();
        auto blocker = blockTheInventory();
        // A locked row first asks for its unlock price, so the text with the 7 coins is confirmed
        // in place of the purchase popup.
        if (unlockPrice > 0) {
            tap(tab);
            tapRow(row);
            confirm(systemMessage("MessageUnLockByCoin", unlockPrice));
        } else {
            buy(tab, row);
        }
        game->untilText(systemMessage("MessageUseCoinNotSaved"), 5);
        EXPECT_TRUE(ZoNetworkManager::get()->isIdle()) << "nothing was sent";
        for (const char* wrong : {"MessageServer_UseCoinFailed", "MessageBuyFailedUnDefined"})
            EXPECT_FALSE(shows(systemMessage(wrong))) << wrong;
        closeAlerts();
        settle();
        // A spend left pending could still be sent later, so it must be gone from memory as well.
        EXPECT_FALSE(shop::inventory().getPendingSpend());
        EXPECT_THAT(changesSince(before), testing::IsEmpty());

        blocker->lift();
        killAndReturn();
        EXPECT_THAT(changesSince(before), testing::IsEmpty()) << "nor was anything spent at the service";
    }
}

}  // namespace
}  // namespace nubbo
