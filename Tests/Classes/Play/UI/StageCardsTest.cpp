// The cards that a stage shows by itself, with their real pictures: the driver fails on any that is missing.
#include <gmock/gmock.h>

#include "Drive/Driver.h"

namespace nubbo {
namespace {

using testing::Contains;
using testing::Not;
using tools::Driver;

TEST(StageCards, EveryLessonShowsItsCardAndPlayGoesOn) {
    struct Lesson {
        int chapter, stage, cards;
    };
    // The last number of a lesson is how many cards to go through; {1, 1, 4} awaits Tutorial_01 to
    // Tutorial_04 one after the other.
    for (const auto [chapter, stage, cards] :
         {Lesson{1, 1, 4}, {1, 2, 2}, {1, 3, 1}, {1, 4, 1}, {2, 2, 2}, {3, 1, 2}, {5, 1, 1}}) {
        const std::string name = "Chapter" + std::to_string(chapter) + "/0" + std::to_string(stage);
        SCOPED_TRACE(name);
        // A fresh game for each lesson, with the map put under the name of the stage that is about
        // to be entered.
        Driver game({.maps = {{name, "run 8\n|1....2....3....4\n|################\nrun 60"}}});
        game.stage(chapter, stage);
        for (int card = 1; card <= cards; ++card) {
            game.untilFrame("Tutorial_0" + std::to_string(card) + ".png");
            game.tapFrame("Play_tutorial.png");
            // The card must be gone right after the tap, or the hero could not run on to the next
            // mark.
            EXPECT_THAT(game.frames(), Not(Contains("Popup_tutorial.png")));
        }
    }
}

TEST(StageCards, TheEndlessModeShowsNoStagesGoal) {
    Driver game;
    game.stage(1, 1);
    // Waits for the goal to appear, so that its absence later means that it was left behind with
    // the stage.
    game.untilFrame("Goal.png");
    game.screen(SCENE_BLITZ);
    game.untilFrame("Play_challenge.png");
    EXPECT_THAT(game.frames(), Not(Contains("Goal.png")));
}

}  // namespace
}  // namespace nubbo
