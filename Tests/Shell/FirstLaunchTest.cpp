#include "Common/ServiceProcess.h"
#include "Files/Files.h"
#include "Shell/ShellTest.h"

namespace {

using namespace testing;

/// Knows where the game is by the usage events that the shell writes down.
class FirstLaunchTest : public ShellTest {
protected:
    bool hasLogged(const std::string& text) const {
        return engine::readTextFile(dataDir + "/analytics.log").value_or("").find(text) != std::string::npos;
    }

    /// As an impatient player does. The place is in design pixels, of which the window shows five eighths.
    bool clickUntil(int x, int y, const std::string& logged) {
        return eventually([&] {
            if (hasLogged(logged)) return true;
            xdotool({"mousemove", std::to_string(x * 5 / 8), std::to_string((640 - y) * 5 / 8), "click", "1"});
            return false;
        });
    }
};

TEST_F(FirstLaunchTest, ClicksLeadFromAnEmptyDataFolderIntoTheFirstStage) {
    const tools::ServiceProcess service(scratch / "service.db");
    start("nubbo-shell", {"--service", service.address()});
    ASSERT_TRUE(eventually([&] { return hasLogged("main_pageview"); }));
    const std::string window = xdotool({"search", "--sync", "--name", "^Nubbo$"});
    xdotool({"windowmove", window, "0", "0", "windowfocus", "--sync", window});

    ASSERT_TRUE(clickUntil(480, 148, "stage_pageview")) << "the play button";
    EXPECT_TRUE(engine::fileExists(dataDir + "/unique-id"));
    ASSERT_TRUE(clickUntil(180, 423, "st_1_1")) << "the first stage's button";
    ASSERT_TRUE(clickUntil(912, 590, "play_pageview")) << "the cut scene's skip button, and the loading prompt";

    shell->stop();
    EXPECT_THAT(shell->output(), Not(HasSubstr("missing")));
}

}  // namespace
