/*
 * Runs the nubbo-drive program as a child process on short scripts and judges it by its exit
 * status, its output and the files it writes. Tests pass a script and options to drive(), which
 * stores the script in the scratch folder, waits for the program and leaves its text in a shared
 * member. Each call overwrites the text of the one before, so a test checks it before driving
 * again.
 */
#include <gmock/gmock.h>
#include <json/json.h>

#include <fstream>

#include "Common/ChildProcess.h"
#include "Common/ProjectPaths.h"
#include "Common/TempDir.h"
#include "DataModule/Json.h"
#include "Graphics/Image.h"

namespace {

using namespace testing;
using namespace tools;

class ScriptTest : public Test {
protected:
    /// Gives the exit status, and keeps both output streams.
    int drive(const std::string& script, std::vector<std::string> command) {
        // The temporary stream closes at the end of this statement, so the script is complete on
        // disk before the program starts.
        std::ofstream(scratch / "script") << script;
        command.insert(command.begin(), {programPath("nubbo-drive"), scratch / "script"});
        ChildProcess program(command, {.readErrors = true});
        const int status = program.wait();
        output = program.output();
        return status;
    }

    // The test framework builds a new fixture for each test, so no test sees another's files.
    tools::TempDir scratch;
    std::string output;
};

TEST_F(ScriptTest, AScriptGivesItsScreenshotAndNothingButItsDump) {
    // The file name holds a blank and needs its quotes, while the comments and the empty line must
    // have no effect.
    const std::string script = "# the boot picture\n\nshot \"" + scratch / "a b.png" + "\"  # quoted\ndump\n";
    ASSERT_EQ(drive(script, {"--size", "800x480"}), 0) << output;

    // Exactly one line in braces: a notice on either stream would break the match.
    EXPECT_THAT(output, MatchesRegex("\\{[^\n]*\\}\n"));
    const Json::Value dump = nubbo::json::parse(output).value();
    EXPECT_EQ(dump["scene"], "SCENE_BOOT");
    EXPECT_TRUE(dump["hero"].isNull());
    EXPECT_EQ(engine::Image::load(scratch / "a b.png").value().width, 800);
}

TEST_F(ScriptTest, AFailureNamesItsLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"jump", "there is no command jump"},
        {"down 1 2", "expected down ID X Y"},
        {"wait -1", "\"-1\" is not a number"},
        {"tap 1 nan", "\"nan\" is not a number"},
        {"tap Absent.png", "\"Absent.png\" is not on the screen"},
        {"up 3", "finger 3 is not down"},
        {"screen SCENE_ATTIC", "there is no scene called SCENE_ATTIC"},
        {"until SCENE_SHOP 0.05", "waited 0.05 s in vain for SCENE_SHOP"},
        {"stage 9 1", "there is no stage 9-1"},
        {"shot x.png", "this run has no picture"},
    };
    for (const auto& [line, complaint] : cases) {
        EXPECT_EQ(drive(std::string("wait 0\n") + line + "\ndump\n", {"--no-picture"}), 1) << line;
        EXPECT_THAT(output, StartsWith(std::string("nubbo-drive: line 2: ") + complaint));
    }
}

TEST_F(ScriptTest, AMapDrawnAsTextTakesThePlaceOfAStage) {
    // The script gives no input once the stage is entered, so this map of 60 ground tiles has to
    // bring on the clear popup by itself.
    std::ofstream(scratch / "short.map") << "|      G\n|" << std::string(60, '#') << "\n";
    const std::string script = "stage 1 5\nuntil SCENE_NORMAL_STAGE\nuntil-frame Popup_clear.png 20\n";
    EXPECT_EQ(drive(script, {"--no-picture", "--map", "Chapter1/05=" + scratch / "short.map"}), 0) << output;

    // A stage without a file, a file without a stage, and a file that does not exist.
    for (const std::string& map :
         std::vector<std::string>{"Chapter1/05", "=short.map", "Chapter1/05=" + scratch / "absent.map"}) {
        EXPECT_NE(drive(script, {"--no-picture", "--map", map}), 0) << map;
        EXPECT_THAT(output, HasSubstr("--map")) << map;
    }
}

TEST_F(ScriptTest, AnEmptyPackageIsMissingContent) {
    // The folder exists but holds nothing besides the script, so the first command already fails.
    EXPECT_EQ(drive("wait 1\n", {"--no-picture", "--package", scratch.path()}), 1);
    EXPECT_THAT(output, HasSubstr("line 1: missing "));
}

}  // namespace
