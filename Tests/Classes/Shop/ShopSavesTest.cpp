// Purchases whose saves fail: what reaches the disk is always a whole purchase or none of it.
#include <filesystem>

#include "Classes/Shop/ShopTest.h"

namespace nubbo {
namespace {

namespace fs = std::filesystem;

class ShopSaves : public ShopTest {
protected:
    /// Stands where the inventory's save writes first, so that the inventory alone cannot be saved.
    std::string blockTheInventory() {
        const std::string blocker = game->dataDir() + "/Nubbo/Data/dataFile3.zoztmp";
        fs::create_directory(blocker);
        return blocker;
    }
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
        const Belongings before = belongings();
        const std::string blocker = blockTheInventory();
        buy(kUtilTab, "Magnets");
        game->untilText(systemMessage("MessageBuyOk"), 5);
        EXPECT_TRUE(shows(systemMessage("MessageSaveFailed")));
        closeAlerts();
        EXPECT_EQ(changesSince(before), bought) << "in memory";

        fs::remove(blocker);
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

}  // namespace
}  // namespace nubbo
