// Runs the real game without a window, on the virtual clock:
//
//     Driver game({.size = {800, 480}});
//     game.stage(1, 1);
//     game.tapFrame("Pause.png");
//     game.wait(0.5);
//     EXPECT_THAT(game.texts(), Contains("000000"));
//
// Between two calls the game stands still, and its managers and scenes may be used directly.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "App/SceneState.h"
#include "Bake/Maps/Compiler/MapName.h"
#include "Drive/Device.h"
#include "Graphics/Image.h"

namespace nubbo {
class AppDelegate;
}

namespace tools {

/// Whatever fails, missing content included, throws DriveError. Seconds are game time, and places design pixels with
/// y upwards.
class Driver {
public:
    static constexpr double kPatienceSeconds = 30;
    static constexpr int kBoss = bake::maps::kBossStage;
    static constexpr int kHardBoss = bake::maps::kHardBossStage;

    /// Launches the game. Its first frame is yet to come. As in the shell, a launch opens the data folder first, and
    /// an install's id that is there and cannot be read stops it before anything is built or written.
    explicit Driver(const DriveOptions& options = {});
    ~Driver();

    // The game's life. The data folder, the service and the clock carry over from one launch to the next.

    bool isRunning() const;
    /// Ends the game in order, with everything saved. Throws the game's last word, if it leaves one.
    void quit();
    /// Ends the game as a flat battery would: what it has not saved yet is lost.
    void kill();
    /// The same once the transfers under way have had their answers, which the game has not read yet: the service has
    /// done what they asked, and the game knows nothing of it.
    void killBeforeAnswers();
    /// Starts the game again, quitting first if it is still running.
    void relaunch();

    // Time. It stands still while a transfer or a load is under way.

    /// These two stop early when the game ends itself.
    void step(int frames = 1);
    void wait(double seconds);
    /// `what` completes "waited in vain for".
    void until(const std::string& what, const std::function<bool()>& done, double seconds = kPatienceSeconds);
    /// Until that screen itself shows, tapping a stage's loading prompt on the way.
    void until(nubbo::SceneState screen, double seconds = kPatienceSeconds);
    void untilFrame(const std::string& frameName, double seconds = kPatienceSeconds);
    void untilText(const std::string& text, double seconds = kPatienceSeconds);
    /// From now on, tells after each frame how many real seconds its logic took.
    void watchFrames(std::function<void(double seconds)> watcher) { frameWatcher_ = std::move(watcher); }
    /// Moves the calendar on without running a frame.
    void skipTime(double seconds) { device_.clock().skip(seconds); }

    // Touches and the device.

    /// Down for one frame, and then the frame that takes the release.
    void tap(float x, float y);
    /// Taps the middle of the frontmost visible sprite or label that shows this.
    void tapFrame(const std::string& frameName);
    void tapText(const std::string& text);
    /// These three run no frame; the next one takes them.
    void down(int id, float x, float y);
    void move(int id, float x, float y);
    void up(int id);
    /// The back key, and the frame that takes it.
    void back();
    void background();
    void foreground();
    void loseContext();
    /// Random touches and device events from the seed. It never confirms quitting.
    void monkey(int frames);

    // Short cuts, which work from any point, right after launch too.

    /// Goes through boot and the first run's requests without the title, and leaves an empty scene on show.
    void prepare();
    /// Enters a screen and waits until it shows.
    void screen(nubbo::SceneState state);
    /// The same without waiting: its loading screen comes first.
    void load(nubbo::SceneState state);
    /// Both count from 1, as in Content/Maps, even while stages before it are yet to be written. The stage may be
    /// locked, or a boss's.
    void stage(int chapter, int stage);
    /// Makes it the current stage without entering it, as for its cut scenes; gives the screen that plays it.
    nubbo::SceneState selectStage(int chapter, int stage);

    // What there is to see and hear.

    /// The screen that shows or is being loaded.
    nubbo::SceneState scene() const;
    /// The visible labels and sprite frames, in drawing order.
    std::vector<std::string> texts() const;
    std::vector<std::string> frames() const;
    /// Those played since the last call or dump.
    std::vector<std::string> sounds() { return audio().takePlayed(); }
    /// All of it, with the hero and the wallet, as one line of JSON.
    std::string dump();
    engine::Image picture();
    void shot(const std::string& pngFile);

    AudioRecorder& audio() { return device_.audio(); }
    JavaRecorder& java() { return device_.java(); }
    const std::string& dataDir() const { return device_.dataDir(); }
    /// Reports such as "missing frame: Ok.png", for a run that allows them.
    std::set<std::string> missing() const { return device_.reports(); }

private:
    void launch();
    void end();
    void frame();
    void requireRunning() const;
    void requireForeground() const;
    void requireFinger(int id) const;
    void checkContent();
    void tapWindow(engine::Vec2 point);
    void tapLoadingPrompt();
    void runFirstRunRequests();

    DriveOptions options_;
    Device device_;
    std::unique_ptr<nubbo::AppDelegate> application_;
    /// Where each finger is, in window pixels.
    std::map<int, engine::Vec2> fingers_;
    std::function<void(double)> frameWatcher_;
    bool inBackground_ = false;
    unsigned monkeyRuns_ = 0;
};

}  // namespace tools
