// The popups of a stage, by touch and with their real pictures: the driver fails on any that is missing.
#include <gmock/gmock.h>

#include "DataModule/Inventory/ZoInventoryWrapper.h"
#include "DataModule/ZoDataManager.h"
#include "Drive/Driver.h"

namespace nubbo {
namespace {

using testing::Contains;
using testing::Not;
using tools::Driver;

ZoInventoryWrapper& inventory() { return *ZoDataManager::get()->getInventoryWrapper(); }

TEST(PlayPopups, EveryLessonShowsItsCardAndPlayGoesOn) {
    struct Lesson {
        int chapter, stage, cards;
    };
    // The third number is how many cards the stage shows, so {1, 2, 2} awaits Tutorial_01 and then
    // Tutorial_02 in Chapter1/02.
    for (const auto [chapter, stage, cards] :
         {Lesson{1, 1, 4}, {1, 2, 2}, {1, 3, 1}, {1, 4, 1}, {2, 2, 2}, {3, 1, 2}, {5, 1, 1}}) {
        const std::string name = "Chapter" + std::to_string(chapter) + "/0" + std::to_string(stage);
        SCOPED_TRACE(name);
        // All of these stages get the same map with the marks 1 to 4, so the cards differ by the
        // stage's number and not by what is drawn here.
        Driver game({.maps = {{name, "run 8\n|1....2....3....4\n|################\nrun 60"}}});
        game.stage(chapter, stage);
        for (int card = 1; card <= cards; ++card) {
            game.untilFrame("Tutorial_0" + std::to_string(card) + ".png");
            game.tapFrame("Play_tutorial.png");
            EXPECT_THAT(game.frames(), Not(Contains("Popup_tutorial.png")));
        }
    }
}

TEST(PlayPopups, KitsBoughtAfterAFallAreCountedAndSaved) {
    Driver game({.maps = {{"Chapter1/01", "run 8\n|..C\n|########........\nrun 60"}}});
    game.stage(1, 1);
    // Using up the kits first makes the tap on Repair lead to the shop, and makes the final count
    // of 3 consist of bought kits alone.
    while (inventory().useRepair()) {
    }
    game.untilFrame("Gameover.png");
    game.tapFrame("Repair.png");
    // Coins buy the candy, and the candy buys the kits.
    for (const char* goods : {"Minishop_candy.png", "Minishop_repair.png"}) {
        game.wait(0.5);
        game.tapFrame(goods);
        game.tapFrame("Ok.png");
        game.wait(0.5);
        game.tapFrame("Ok.png");
    }
    game.tapFrame("X.png");
    EXPECT_THAT(game.frames(), Not(Contains("Popup_minishop.png")));
    EXPECT_THAT(game.texts(), Contains("003"));

    // The new launch has to read the count back from disk, so a purchase kept in memory alone
    // would fail the check.
    game.kill();
    game.relaunch();
    game.prepare();
    EXPECT_EQ(inventory().getRepairCount(), 3);
}

TEST(PlayPopups, TheEndlessModeShowsNoStagesGoal) {
    Driver game;
    game.stage(1, 1);
    // The goal has to be seen once, or its absence in the endless mode would prove nothing.
    game.untilFrame("Goal.png");
    game.screen(SCENE_BLITZ);
    game.untilFrame("Play_challenge.png");
    EXPECT_THAT(game.frames(), Not(Contains("Goal.png")));
}

}  // namespace
}  // namespace nubbo
