/*
 * Starts and stops the real shell and checks its life as a process: what it saves, what it prints
 * and with which status it ends when something is in its way. Later tests cover the pace of the
 * game's steps and the play script, whose mistakes and choice of language are checked without
 * starting the game. Expected messages are often matched whole, so an extra line of output fails
 * the test as well.
 */
#include <sys/stat.h>

#include <filesystem>
#include <sstream>

#include "Core/Format.h"
#include "Files/Files.h"
#include "Shell/ShellTest.h"

namespace {

namespace fs = std::filesystem;
using engine::format;
using namespace testing;
using LifeTest = ShellTest;

TEST_F(LifeTest, TheGameBootsInSilenceAndSavesWhenItIsToldToEnd) {
    start("nubbo-shell");
    // The file is written during the start. It is removed once it appears, so finding it again
    // after the stop proves a save at the end.
    const std::string options = dataDir + "/Nubbo/Data/dataFile1.zoz";
    ASSERT_TRUE(eventually([&] { return engine::fileExists(options); }));
    std::filesystem::remove(options);

    shell->stop();
    EXPECT_TRUE(engine::fileExists(options));
    EXPECT_THAT(shell->output(), Not(HasSubstr("nubbo: ")));
}

TEST_F(LifeTest, WithoutADisplayItSaysSoInOneLine) {
    environment = {{"DISPLAY", ":none"}, {"WAYLAND_DISPLAY", "none"}, {"SDL_VIDEODRIVER", ""}};
    start("nubbo-shell");
    EXPECT_EQ(shell->wait(), 1);
    // The pattern must match the entire output and allows no line break before the last character,
    // which makes it exactly one line.
    EXPECT_THAT(shell->output(), MatchesRegex("nubbo: there is no display[^\n]*xvfb-run\n"));
}

TEST_F(LifeTest, ItDoesNotPlayOverSavesThatItCannotTrust) {
    startProbe("input");
    // The first shell must be up before the second starts, or it would not be certain which of
    // them has the data folder.
    lineWith("scene entered");
    tools::ChildProcess second({tools::programPath("nubbo-shell"), "--data-dir", dataDir}, {environment, true});
    EXPECT_EQ(second.wait(), 1);
    EXPECT_THAT(second.output(), HasSubstr("already running"));
    // The running shell has to let go of the folder first; otherwise the next launches would fail
    // for that reason and not because of the id.
    shell->stop();

    // Neither a folder nor a pipe, which a read would wait on for ever, is an id.
    std::filesystem::create_directory(dataDir + "/unique-id");
    start("nubbo-shell");
    EXPECT_EQ(shell->wait(), 1);
    EXPECT_THAT(shell->output(), HasSubstr("cannot use the data folder"));
    std::filesystem::remove(dataDir + "/unique-id");
    ASSERT_EQ(mkfifo((dataDir + "/unique-id").c_str(), 0600), 0);
    start("nubbo-shell");
    // The limit turns a shell stuck on reading the pipe into a failed test instead of a hang.
    EXPECT_EQ(shell->wait(20), 1);
    EXPECT_THAT(shell->output(), HasSubstr("unique-id: not a plain file"));
}

// An open of a pipe for writing waits for a reader, so the shell's own files are opened only where a plain file is, or
// none; what else stands there stays.
TEST_F(LifeTest, APipeInThePlaceOfTheShellsOwnFilesNeverHoldsTheLaunchUp) {
    constexpr double kSeconds = 30;
    // No shell has run yet, so the folder for the pipe must be made here.
    fs::create_directories(dataDir);
    ASSERT_EQ(mkfifo((dataDir + "/lock").c_str(), 0600), 0);
    start("nubbo-shell");
    EXPECT_EQ(shell->wait(kSeconds), 1);
    // The expected text begins with a line break and is matched at the end, so the complaint must
    // be a line of its own and the last one.
    EXPECT_THAT(shell->output(), EndsWith(format("\nnubbo: cannot use the data folder %s (%s/lock: not a plain file)\n",
                                                 dataDir.c_str(), dataDir.c_str())));
    EXPECT_TRUE(fs::is_fifo(dataDir + "/lock"));

    // The game does without its usage events.
    fs::remove(dataDir + "/lock");
    // Unlike the lock, this file is optional: the shell says once that it keeps no events and goes
    // on to the main scene.
    ASSERT_EQ(mkfifo((dataDir + "/analytics.log").c_str(), 0600), 0);
    start("nubbo-shell", {"--debug"});
    EXPECT_TRUE(shell->readLineWith("startScreenFromLoading / SCENE_MAIN", kSeconds));
    EXPECT_THAT(shell->output(), HasSubstr(format("nubbo: usage events are not being kept (%s/analytics.log: not a "
                                                  "plain file)\n",
                                                  dataDir.c_str())));
    shell->stop();
    // The pipe is still there, so the shell neither replaced nor removed it.
    EXPECT_TRUE(fs::is_fifo(dataDir + "/analytics.log"));
}

TEST_F(LifeTest, TheGameStepsSixtyTimesASecondOnAnyDisplay) {
    startProbe("pacer");
    // The space after each rate is part of the prefix; without it "60.0" would also match the line
    // for 60.05.
    for (const char* display : {"59.94 ", "60.0 ", "60.05 ", "30.0 ", "75.0 ", "144.0 "}) {
        double hertz = 0;
        double stepsPerSecond = 0;
        int unevenFrames = 0;
        // Each line holds the display's rate, the steps per second and the number of uneven
        // frames. If a line is missing the values stay 0 and the next check fails.
        std::istringstream(lineWith(display)) >> hertz >> stepsPerSecond >> unevenFrames;
        // The margin leaves room for one step per refresh near 60 Hz: a 59.94 Hz display is then
        // 0.06 off.
        EXPECT_NEAR(stepsPerSecond, 60, 0.3) << display;
        // Near 60 Hz there is one step to each refresh, once the two have found each other.
        EXPECT_TRUE(std::abs(hertz - 60) > 1 || unevenFrames <= 2) << display << unevenFrames;
    }
    EXPECT_EQ(lineWith("stall"), "stall 4");
}

TEST(PlayCommand, AMistakeGetsOneLineBeforeAnythingIsBuilt) {
    // The last case has no mistake in its options. It gets as far as the missing display, since
    // the environment below names none.
    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{"--size", "big"}, "--size takes"}, {{"--lang"}, "--lang takes"}, {{"-x"}, "unknown option"}, {{}, "display"}};
    // A copy, because the path of the script is put in front of the arguments.
    for (auto [command, complaint] : cases) {
        command.insert(command.begin(), tools::projectDir() + "/play");
        tools::ChildProcess play(command, {{{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}, {"SDL_VIDEODRIVER", ""}}, true});
        EXPECT_NE(play.wait(), 0);
        EXPECT_THAT(play.output(), AllOf(HasSubstr(complaint), MatchesRegex("play: [^\n]*\n")));
    }
}

// The game speaks Korean and English, so whatever else the system speaks, or no language at all, is English.
TEST(PlayCommand, TheSystemsLanguageIsKoreanOrElseEnglish) {
    // LC_ALL outranks LC_MESSAGES, which outranks LANG. "kok_IN" begins with "ko" but is another
    // language, so the code before the underscore must match as a whole.
    const std::pair<std::map<std::string, std::string>, const char*> cases[] = {
        {{{"LANG", "C.UTF-8"}}, "en"},
        {{{"LANG", "C"}}, "en"},
        {{{"LANG", "POSIX"}}, "en"},
        {{{"LANG", ""}}, "en"},
        {{{"LANG", "en_US.UTF-8"}}, "en"},
        {{{"LANG", "ja_JP.UTF-8"}}, "en"},
        {{{"LANG", "kok_IN"}}, "en"},
        {{{"LANG", "ko_KR.UTF-8"}}, "ko"},
        {{{"LANG", "ko_KR.eucKR"}}, "ko"},
        {{{"LANG", "ko"}}, "ko"},
        {{{"LC_ALL", "C.UTF-8"}, {"LANG", "ko_KR.UTF-8"}}, "en"},
        {{{"LC_MESSAGES", "ko_KR.UTF-8"}, {"LANG", "en_US.UTF-8"}}, "ko"},
    };
    for (auto [environment, language] : cases) {
        // Fills in just the variables that the case leaves out, so the locale of whoever runs the
        // tests cannot decide the answer.
        for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) environment.try_emplace(variable, "");
        // The argument after the script becomes $0, which hands over the project folder without
        // having to quote it inside the script.
        tools::ChildProcess shell(
            {"bash", "-c", "cd \"$0\" && source Tools/prepare.sh && game_language", tools::projectDir()},
            {environment, true});
        EXPECT_EQ(shell.readLine().value_or(""), language) << shell.output();
        EXPECT_EQ(shell.wait(), 0);
    }
}

}  // namespace
