/*
 * Checks the tables that steer play: tuning values, the object catalogue, the map list and what
 * follows from it. The first tests parse XML with the delegates directly, or search the package's
 * files for their keys. The others start a game on a package with a small map list of their own,
 * then ask PlayManager for grades, locks, item sheets and endless levels. That list keeps the
 * numbers low enough to work out by hand.
 */
#include <gmock/gmock.h>

#include "Classes/Play/TestPackage.h"
#include "DataModule/Progress/ZoChapterWrapper.h"
#include "DataModule/ZoDataManager.h"
#include "Drive/Driver.h"
#include "Play/PlayManager/ObjectParserDelegate.h"
#include "Play/PlayManager/PlayManager.h"
#include "Play/PlayManager/VariableParserDelegate.h"
#include "Play/Screens/BlitzScreen/BlitzLevels.h"
#include "Play/World/ItemLayer2.h"

namespace nubbo {
namespace {

using testing::HasSubstr;

// FALLING_G is scaled and its last value wins, leading space and all: 980 times 0.5 is 490. The
// loose 7 and the lower-case tag change nothing. Other keys ignore the scale: 7.9 and 250.7 lose
// their fractions, while 1.5 stays whole as a float.
TEST(Tuning, EachKeyIsConvertedByItsOwnRule) {
    constexpr std::string_view kFile = R"(<A><Test Name="x"><FALLING_G>1</FALLING_G><FALLING_G> 980</FALLING_G>7</Test>
        <falling_g>3</falling_g><ROCKET_ITEM_1_DURATION>7.9</ROCKET_ITEM_1_DURATION>
        <HASTE_ITEM_VELOCITY_ADD>1.5</HASTE_ITEM_VELOCITY_ADD><BOSS_4_MAX_HP>250.7</BOSS_4_MAX_HP></A>)";
    Tuning values;
    // Each file's delegate gets the same text but knows only its own keys, so together they fill
    // one Tuning.
    for (const TuningFile& file : getTuningFiles()) {
        VariableParserDelegate delegate(file.keys, 0.5f, values);
        ASSERT_TRUE(readXml(asBytes(kFile), delegate));
    }
    EXPECT_EQ(values.FALLING_G, 490);
    EXPECT_EQ(values.ROCKET_ITEM_1_DURATION, 7);
    EXPECT_EQ(values.HASTE_ITEM_VELOCITY_ADD, 1.5f);
    EXPECT_EQ(values.BOSS_4_MAX_HP, 250);
}

TEST(Tuning, EveryFileHasAllItsKeys) {
    for (const TuningFile& file : getTuningFiles()) {
        const std::string text = readTextFile(tools::packageDir() + "/" + file.path).value_or("");
        // The closing bracket keeps a longer key that begins with the same letters from counting
        // as a match. A file that can't be read becomes empty text and fails for each of its keys.
        for (const TuningKey& key : file.keys) EXPECT_NE(text.find(key.name + std::string(">")), text.npos) << key.name;
    }
}

// The scale of 1.5 turns a left edge of 32 into 48. The ID outside any Object element must not
// create a record, so 5 stays unknown.
TEST(Catalogue, ScalesBoxesAndKeepsTheFirstRecordOfAnId) {
    PlayManager play;
    ObjectParserDelegate delegate(1.5f, [&](tileObject object) { play.addTileObject(std::move(object)); });
    ASSERT_TRUE(readXml(asBytes(R"(<Objects><ID>5</ID>
        <Object name="Fast"><ID>1020</ID><FileName>a.png</FileName><Left>32</Left><Special>21</Special></Object>
        <Object><ID>1020</ID><FileName>b.png</FileName></Object></Objects>)"),
                        delegate));

    const tileObject& fast = *play.getTileObject(1020);
    EXPECT_EQ(fast.name, "Fast");
    EXPECT_EQ(fast.fileName, "a.png");
    EXPECT_EQ(fast.left, 48);
    EXPECT_EQ(fast.specialKind, SPECIAL_BLOCK_FAST);
    EXPECT_EQ(play.getTileObject(5), nullptr);
}

/// Five chapters, each of a stage, a boss and a hard boss, and three endless levels.
class StageTables : public testing::Test {
protected:
    void launch(bool allowMissing = false) {
        const std::string chapter =
            R"({"unlockStarCount": 4, "stageList": [{"gradeCandy": 100}, {"tag": 9}, {"tag": 10}]})";
        package_.write("data/MapList.json",
                       R"({"secondGradeRate": 0.5, "blitz": [{"normalCount": 1, "totalCount": 9},
                           {"normalCount": 1, "totalCount": 9}, {"normalCount": 1, "totalCount": 9}], "chapterList": [)" +
                           chapter + "," + chapter + "," + chapter + "," + chapter + "," + chapter + "]}");
        // The game starts only after the list is written, so that it finds these tables and not
        // the baked ones.
        game_.emplace(tools::DriveOptions{.allowMissing = allowMissing, .packageDir = package_.path()});
        game_->prepare();
    }

    static PlayManager& play() { return *PlayManager::get(); }
    static ZoChapterWrapper& progress() { return *ZoDataManager::get()->getChapterWrapper(); }

    // Declared before the game so that it is destroyed after it: the package directory outlasts
    // the game that reads from it.
    TestPackage package_;
    std::optional<tools::Driver> game_;
};

// A finished stage earns 1, one more from 50 candies (100 times the rate of 0.5), another from
// 100, and one for each ruby. So 99 candies and 2 rubies make 4. Stage 3 lies past the chapter's
// three entries, has no candy grade, and gives 1 plus the rubies.
TEST_F(StageTables, TheGradeCountsRubiesAndTwoStepsOfCandy) {
    launch();
    EXPECT_EQ(play().makeCurrentStageStarCount(49, 0), 1);
    EXPECT_EQ(play().makeCurrentStageStarCount(50, 0), 2);
    EXPECT_EQ(play().makeCurrentStageStarCount(99, 2), 4);
    EXPECT_EQ(play().makeCurrentStageStarCount(100, 3), 6);
    play().setCurrentStageID(3);
    EXPECT_EQ(play().makeCurrentStageStarCount(100, 3), 4);
}

// Grades count half stars: 6 and 1 make three and a half, short of the 4 that the chapter needs.
// Raising the boss's record from 1 to 2 makes 8 halves, exactly enough.
TEST_F(StageTables, AChapterOpensOnlyWithItsStarsAndTheBossBeforeIt) {
    launch();
    progress().updateStageRecord(0, 0, 0, 6);
    progress().updateStageRecord(0, 1, 0, 1);
    ASSERT_TRUE(play().updateStageLockState());
    EXPECT_TRUE(progress().isStageUnLock(0, 2));
    EXPECT_FALSE(progress().isChapterUnLock(1)) << "three and a half stars are not four";

    progress().updateStageRecord(0, 1, 0, 2);
    play().updateStageLockState();
    EXPECT_TRUE(progress().isStageUnLock(1, 0));
    EXPECT_FALSE(progress().isStageUnLock(1, 1));
    EXPECT_FALSE(progress().isChapterUnLock(2)) << "the second boss is not beaten";
}

TEST_F(StageTables, AMapListWithoutAListFailsAndSaysWhich) {
    launch(true);
    // The first chapter's list is empty but present; the second has none at all, and that is the
    // one the report must name.
    package_.write("data/MapList.json", R"({"blitz": [], "chapterList": [{"stageList": []}, {}]})");
    EXPECT_FALSE(play().LoadMapList());
    EXPECT_THAT(game_->missing(), testing::Contains(HasSubstr("stageList")));
}

// A chapter's own sheet comes first, then the earlier ones in falling order, and a boss sheet
// last. File names count chapters from 1, so index 4 is chapter5; the first chapter has only the
// common sheet. Endless play adds no boss sheet, and once index 2 is unlocked it takes all four
// chapter sheets even with chapter 0 current.
TEST_F(StageTables, AStageLoadsTheItemSheetsOfItsChapterAndThoseBefore) {
    launch();
    const auto sheets = [](int chapter, int stage, bool blitz) {
        play().setCurrentChapterID(chapter);
        play().setCurrentStageID(stage);
        std::vector<loaderTextureInfo> list;
        ItemLayer2::getAnimCacheTextureList(&list, blitz);
        std::string names;
        for (const loaderTextureInfo& sheet : list) {
            // Cuts the fixed front and everything from the first dot, leaving the part that
            // differs.
            const std::size_t start = std::string_view("Item/Nubbo_kit_item_").size();
            names += " " + sheet.path.substr(start, sheet.path.find('.') - start);
        }
        // Drops the leading space; this needs at least one sheet, and the common one is in each
        // expected list.
        return names.substr(1);
    };
    EXPECT_EQ(sheets(0, 1, false), "common");
    EXPECT_EQ(sheets(1, 0, false), "common chapter2");
    EXPECT_EQ(sheets(1, 1, false), "common chapter2 chapter2_boss");
    EXPECT_EQ(sheets(1, 2, false), "common chapter2 chapter2_boss") << "the hard boss has the same fight";
    EXPECT_EQ(sheets(4, 2, false), "common chapter5 chapter4 chapter3 chapter2 chapter5_boss");
    EXPECT_EQ(sheets(1, 1, true), "common chapter2");
    progress().setChapterUnLock(2);
    EXPECT_EQ(sheets(0, 0, true), "common chapter5 chapter4 chapter3 chapter2");
}

// Levels 1 and 2 last two pieces each and the top level one, after which play falls back to level
// 2 instead of the start. The normal count of 1 leaves a single piece to draw, so each name ends
// in 01 although the clock moves between draws.
TEST_F(StageTables, TheEndlessLevelsRiseAndThenAlternateBetweenTheLastTwo) {
    launch();
    package_.write("data/Variables.xml", R"(<A><CHANGE_LEVEL_MIN_COUNT>2</CHANGE_LEVEL_MIN_COUNT>
                                            <CHANGE_LEVEL_MAX_COUNT>1</CHANGE_LEVEL_MAX_COUNT></A>)");
    ASSERT_TRUE(play().LoadVariables());

    BlitzLevels run(false);
    for (const char* level : {"01", "01", "02", "02", "03", "02", "02", "03"}) {
        game_->skipTime(1);
        EXPECT_EQ(run.drawPiece(), "Blitz_" + std::string(level) + "_01.nubbomap");
    }
    run.reset();
    EXPECT_EQ(run.drawPiece(), "Blitz_01_01.nubbomap");
}

}  // namespace
}  // namespace nubbo
