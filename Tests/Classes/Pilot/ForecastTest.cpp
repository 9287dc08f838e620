// The pilot plans by the game's own rules and tables, so that a change to the game cannot leave it planning for
// another.
#include <gmock/gmock.h>

#include <map>
#include <regex>

#include "Classes/Play/HeroTest.h"
#include "Classes/Play/TestPackage.h"
#include "DataModule/Json.h"
#include "Drive/Driver.h"
#include "Files/Files.h"
#include "Pilot/Endless.h"
#include "Pilot/Search/Runner.h"
#include "Play/PlayManager/PlayManager.h"
#include "Play/PlayManager/Tuning.h"
#include "Play/Screens/BlitzScreen/BlitzLevels.h"

namespace nubbo {
namespace {

std::string packageText(const std::string& file) {
    return readTextFile(tools::packageDir() + "/" + file).value();
}

std::string withValue(const std::string& tuning, const std::string& key, const std::string& value) {
    return std::regex_replace(tuning, std::regex("<" + key + ">[^<]*<"), "<" + key + ">" + value + "<");
}

// Three levels instead of the shipped number, each lasting two pieces: the stream then runs 1 1 2 2 3, and from there
// on 2 2 3 for good.
TEST(Forecast, TheEndlessModeIsPlannedAtTheSpeedsAtWhichTheGamesStreamBringsEachLevel) {
    constexpr int kLevels = 3;
    TestPackage package;
    Json::Value list = json::parse(packageText("data/MapList.json")).value();
    list["blitz"].resize(kLevels);
    package.write("data/MapList.json", json::toCompactText(list));
    std::string tuningFile = packageText("data/Variables.xml");
    tuningFile = withValue(tuningFile, "CHANGE_LEVEL_MIN_COUNT", "2");
    tuningFile = withValue(tuningFile, "CHANGE_LEVEL_MAX_COUNT", "1");
    package.write("data/Variables.xml", tuningFile);
    tools::Driver game({.packageDir = package.path()});
    game.prepare();

    // The first pass through the levels and one more round of the two that it repeats.
    constexpr int kPieces = 8;
    std::map<int, std::pair<int, int>> firstAndLast;
    BlitzLevels stream(false);
    for (int piece = 0; piece < kPieces; ++piece) {
        const int level = std::stoi(stream.drawPiece().substr(std::string("Blitz_").size(), 2));
        firstAndLast.try_emplace(level, piece, piece).first->second.second = piece;
    }
    ASSERT_EQ(firstAndLast.size(), std::size_t{kLevels});

    const auto speedAt = [](int piece) {
        return tuning().BLITZ_MAP_DEFAULT_VELOCITY +
               static_cast<float>(piece) * tuning().BLITZ_MAP_ADDED_VELOCITY_PER_LEV;
    };
    for (const auto& [level, pieces] : firstAndLast) {
        const tools::PieceSpeeds speeds = tools::speedsOfLevel(level);
        EXPECT_EQ(speeds.slowest, speedAt(pieces.first)) << "level " << level;
        EXPECT_EQ(speeds.fastest, speedAt(pieces.second)) << "level " << level;
    }
}

/// The same touches on the jump side, given to the real hero and to the forecast side by side.
class ForecastOfTheHero : public HeroTest {
protected:
    struct Touch {
        int frame;
        int frames;
    };
    using Touches = std::vector<Touch>;

    static constexpr int kFramesToSettle = 90;

    /// Runs on flat ground in that chapter, with the tuning file changed as given.
    void start(int chapter, const std::map<std::string, std::string>& values = {}) {
        std::string tuningFile = packageText("data/Variables.xml");
        for (const auto& [key, value] : values) tuningFile = withValue(tuningFile, key, value);
        package_.write("data/Variables.xml", tuningFile);
        writeStage({"#"}, chapter, 1000);
        launch();
        game_->stage(chapter, kStage);
        untilPlaying();
    }

    /// From a standing start until both have stood for a while after the last touch: the largest difference between
    /// the heights of the two, in design pixels.
    float largestGap(const Touches& touches) {
        game_->until("the landing", [] { return hero().getJumpingState() == JUMPING_GROUND; });
        const tools::Course course(scene(), false);
        tools::Runner forecast(course);
        float gap = 0;
        const int end = touches.back().frame + touches.back().frames + kFramesToSettle;
        for (int frame = 0; frame < end; ++frame) {
            for (const Touch& touch : touches) {
                if (touch.frame != frame) continue;
                forecast.press(tools::RouteTouch::Side::Jump, touch.frames);
                press(kLeft);
            }
            forecast.step();
            game_->step();
            for (const Touch& touch : touches) {
                if (touch.frame + touch.frames - 1 == frame) game_->up(kLeft);
            }
            gap = std::max(gap, std::abs(forecast.getHeight() - hero().getCharacterSprite()->getY()));
        }
        return gap;
    }
};

TEST_F(ForecastOfTheHero, FollowsEveryJumpFrameByFrameUnderTheTuningThatTheGameReads) {
    // Taps and holds on either side of the tap limit, which is 9.6 frames as shipped and 15 with the longer rise, two
    // jumps, and a third tap that does nothing.
    const std::vector<Touches> patterns = {
        {{1, 3}},
        {{1, 9}},
        {{1, 10}},
        {{1, 14}},
        {{1, 16}},
        {{1, 30}},
        {{1, 3}, {14, 3}},
        {{1, 20}, {26, 20}},
        {{1, 3}, {12, 3}, {24, 3}},
    };
    const std::map<std::string, std::string> tunings[] = {
        {},
        {{"MAX_JUMP_UP_DURATION", "0.5"},
         {"MAX_JUMP_BLOCK_NUMBER", "3"},
         {"HALF_JUMP_UP_LAST_DURATION_TIMES", "0.7"},
         {"FALLING_G", "2000"}},
    };
    for (const auto& values : tunings) {
        game_.reset();
        start(1, values);
        for (const Touches& touches : patterns) {
            EXPECT_LT(largestGap(touches), 0.01f) << "touches from frame " << touches.front().frame << " for "
                                                  << touches.front().frames << ", " << touches.size() << " in all";
        }
    }
}

// Each flight from a fresh start: the propeller keeps its speed from one flight to the next, and so does the forecast,
// but only over a run that it has followed from the start.
TEST_F(ForecastOfTheHero, FollowsThePropellerFlightOfTheFifthChapter) {
    start(5);
    for (const Touches& touches : {Touches{{1, 40}}, Touches{{1, 3}, {20, 30}}, Touches{{1, 20}, {50, 10}}}) {
        game_->stage(5, kStage);
        untilPlaying();
        EXPECT_LT(largestGap(touches), 0.01f) << "touches from frame " << touches.front().frame << " for "
                                              << touches.front().frames << ", " << touches.size() << " in all";
    }
}

}  // namespace
}  // namespace nubbo
