// The check of the endless pieces must find the faults that a map maker can make, and pass a fair piece.
#include <gmock/gmock.h>

#include "Pilot/Endless.h"

namespace tools {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

PieceReport check(const std::string& text, int level = 1) {
    return checkPiece({}, {level, 1, true, text});
}

TEST(EndlessCheck, PassesAFairPieceAtBothSpeedsOfItsLevel) {
    const PieceReport report = check("run 6\n|..oooo....ooo\n|#######..######\nrun 30\n", 2);
    EXPECT_THAT(report.faults, IsEmpty());
    ASSERT_EQ(report.runs.size(), 2u);
    EXPECT_EQ(report.runs[0].speed, 436);
    EXPECT_EQ(report.runs[1].speed, 460);
    EXPECT_EQ(report.runs[0].touches, 1);
    EXPECT_GE(report.runs[1].slackFrames, 3);
}

TEST(EndlessCheck, FindsAPitTooWideToJumpAndAPieceThatNeedsNoTouch) {
    const PieceReport pit = check("run 6\n|..oooo\n|#######..............######\nrun 30\n");
    ASSERT_EQ(pit.faults.size(), 2u);
    EXPECT_THAT(pit.faults[0], HasSubstr("no way past column"));

    EXPECT_THAT(check("run 50 o\n").faults, ElementsAre("it is passed with no touch at all"));
}

TEST(EndlessCheck, FindsObjectsOfAChapterAfterThePiecesLevel) {
    const std::string mouse = "run 6\n|..oooo.m.oooo\n|###############\nrun 30\n";
    EXPECT_THAT(check(mouse, 1).faults, ElementsAre("it has objects of chapter 2, after level 1"));
    EXPECT_THAT(check(mouse, 2).faults, IsEmpty());
}

TEST(EndlessCheck, FindsAPieceThatLeavesTheHeroInTheAir) {
    // A wall at the very end is still being jumped when the piece ends, where another may begin with a pit.
    const PieceReport report = check("run 40\n|....B\n|######\n");
    EXPECT_THAT(report.faults, testing::Contains(HasSubstr("in the air at the end")));
}

}  // namespace
}  // namespace tools
