// A document that cannot be saved holds back the saves that come after it: whichever of the game's own saves follows
// a purchase, the disk holds the whole purchase or none of it.
#include <filesystem>

#include "App/Messages.h"
#include "Classes/BlockedFile.h"
#include "Classes/Play/HeroTest.h"
#include "DataModule/Items/ItemCodes.h"
#include "Shop/ShopData.h"

namespace nubbo {
namespace {

namespace fs = std::filesystem;

constexpr int kPrice = 500;
constexpr int kMagnets = 5;

class HeldSaves : public HeroTest {
protected:
    /// Stands where the inventory's save writes first, so that the inventory alone cannot be saved.
    std::unique_ptr<BlockedFile> blockTheInventory() const {
        return std::make_unique<BlockedFile>(game_->dataDir() + "/Nubbo/Data/dataFile3.zoztmp");
    }
    /// As the shop buys for candy: the goods, the price, and both saved, the goods first.
    static void buyMagnets() {
        ASSERT_TRUE(inventory().storeNewItemInInven(ITEM_MAGNET, kMagnets, true));
        ASSERT_TRUE(progress().useCandy(kPrice));
        shop::saveGoodsAndPrice();
    }
    /// The player is told of the failed save as soon as the run is over.
    void readTheAlert() {
        game_->untilText(systemMessage("MessageSaveFailed"));
        game_->tapFrame("Ok.png");
    }
    static int magnets() {
        int count = 0;
        for (int cell = 0; cell < inventory().getInventorySlotCount(); ++cell) {
            const ZoItemInventory* stack = inventory().getInventoryItemByIndex(cell);
            if (stack && stack->getItemID() == ITEM_MAGNET) count += stack->getCount();
        }
        return count;
    }
};

TEST_F(HeldSaves, APurchaseReachesTheDiskWholeOrNotAtAllWhicheverSaveFollowsIt) {
    // Maps without candy, so that only the purchase changes what the player has.
    const struct {
        const char* site;
        std::function<void()> save;
    } sites[] = {
        {"the clear card",
         [this] {
             play({"      G", "#"});
             untilStopped();
             game_->untilFrame("Popup_clear.png");
         }},
        {"the run choice's quit",
         [this] {
             play({"", "############          #"});
             untilStopped();
             readTheAlert();
             choose("Quit.png");
             game_->until(SCENE_SELECT);
         }},
        {"the endless mode's end",
         [this] {
             writeMap("Endless1/01", {"", "############          #"}, 60);
             game_->screen(SCENE_BLITZ);
             game_->untilFrame("Play_challenge.png");
             game_->tapFrame("Play_challenge.png");
             untilStopped();
         }},
    };
    for (const auto& [site, save] : sites) {
        SCOPED_TRACE(site);
        game_.reset();
        prepare();
        progress().setDailyBonusCleared();
        progress().increaseCandy(1000);
        ASSERT_TRUE(progress().save());
        const int candy = progress().getTotalCandyCount();

        auto blocker = blockTheInventory();
        buyMagnets();
        save();
        game_->kill();
        blocker->lift();
        game_->relaunch();
        game_->prepare();

        const bool paid = progress().getTotalCandyCount() == candy - kPrice;
        EXPECT_TRUE(paid || progress().getTotalCandyCount() == candy) << progress().getTotalCandyCount();
        EXPECT_EQ(magnets(), paid ? kMagnets : 0) << (paid ? "paid for and not had" : "had without paying");
    }
}

}  // namespace
}  // namespace nubbo
