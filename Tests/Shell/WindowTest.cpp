#include <chrono>
#include <thread>

#include "Files/Files.h"
#include "Shell/ShellTest.h"

namespace {

using namespace testing;
using namespace std::chrono_literals;

class WindowTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        startProbe("input");
        ASSERT_EQ(lineWith("scene entered"), "scene entered");
        window = xdotool({"search", "--sync", "--name", "^Nubbo$"});
        xdotool({"windowmove", window, "0", "0", "windowfocus", "--sync", window});
        awaitInput();
    }

    /// The window ignores a click that comes just as it gains the focus, and a busy machine may take its time.
    void awaitInput() {
        xdotool({"key", "Escape"});
        while (nextInput() != "input back") ASSERT_FALSE(HasFailure());
        std::this_thread::sleep_for(100ms);
    }

    std::string nextInput() {
        const std::optional<std::string> line = shell->readLineWith("input ");
        EXPECT_TRUE(line) << "no input arrived";
        return line.value_or("");
    }

    /// From the X server's screen file, which ends with the pixels: blue, green, red and a spare byte each.
    bool isRedAt(int x, int y) {
        const engine::Bytes screen = engine::readFile(scratch / "Xvfb_screen0").value();
        const auto pixel = screen.end() - ((kScreenHeight - y) * kScreenWidth - x) * 4;
        return pixel[0] == 0 && pixel[1] == 0 && pixel[2] == 255;
    }

    std::string window;
};

TEST_F(WindowTest, TheMouseAndTheKeysReachTheLibrary) {
    xdotool({"mousemove", "100", "50", "mousedown", "1"});
    EXPECT_EQ(nextInput(), "input finger began 100 350");
    xdotool({"mousemove", "120", "300", "mouseup", "1"});
    EXPECT_EQ(nextInput(), "input finger moved 120 100");
    EXPECT_EQ(nextInput(), "input finger ended 120 100");

    xdotool({"keydown", "space", "keydown", "x", "keyup", "space", "keyup", "x"});
    for (const char* expected : {"began 150 200", "began 450 200", "ended 150 200", "ended 450 200"}) {
        EXPECT_EQ(nextInput(), std::string("input key ") + expected);
    }
}

TEST_F(WindowTest, AResizedWindowShowsTheSurfaceScaledBetweenBars) {
    // 600x400 now shows as 900x600, from x = 150.
    xdotool({"windowsize", "--sync", window, "1200", "600"});
    EXPECT_TRUE(eventually([&] { return isRedAt(1045, 595) && isRedAt(155, 5) && !isRedAt(145, 5); }));
    EXPECT_FALSE(isRedAt(1055, 300));

    xdotool({"mousemove", "100", "300", "click", "1", "mousemove", "300", "150", "click", "1"});
    EXPECT_EQ(nextInput(), "input finger began 100 300");
}

TEST_F(WindowTest, LosingTheFocusLetsGoOfWhatIsHeld) {
    xdotool({"mousemove", "100", "50", "keydown", "space"});
    EXPECT_EQ(nextInput(), "input key began 150 200");
    xdotool({"mousedown", "1"});
    EXPECT_EQ(nextInput(), "input finger began 100 350");

    const std::string root = xdotool({"search", "--maxdepth", "0", "--name", ""});
    // The window system may take the focus for a moment only, so the window waits before it believes in a loss.
    std::optional<std::string> line;
    for (int attempt = 0; attempt < 20 && !line; ++attempt) {
        xdotool({"windowfocus", root, "sleep", "1", "windowfocus", window});
        line = shell->readLineWith("finger cancelled", 3);
    }
    EXPECT_TRUE(line);
}

using FullScreenTest = ShellTest;

// With no window manager to do it, the window itself must cover the screen; the 600x400 surface then shows as
// 1080x720 from x = 100, between bars.
TEST_F(FullScreenTest, FillsTheScreenEvenWithoutAWindowManager) {
    environment["PROBE"] = "input";
    start("nubbo-probe", {"--fullscreen"});
    ASSERT_EQ(lineWith("scene entered"), "scene entered");
    const auto redAt = [this](int x, int y) {
        const engine::Bytes screen = engine::readFile(scratch / "Xvfb_screen0").value();
        const auto pixel = screen.end() - ((kScreenHeight - y) * kScreenWidth - x) * 4;
        return pixel[0] == 0 && pixel[1] == 0 && pixel[2] == 255;
    };
    EXPECT_TRUE(eventually([&] { return redAt(105, 5) && redAt(1175, 715) && redAt(640, 360); }));
    for (const auto& [x, y] : {std::pair{95, 360}, {1185, 360}, {95, 5}, {1185, 715}}) EXPECT_FALSE(redAt(x, y));

    // A touch lands where the picture shows it.
    xdotool({"mousemove", "640", "360", "click", "1"});
    EXPECT_EQ(shell->readLineWith("input ").value_or(""), "input finger began 300 200");
}

}  // namespace
