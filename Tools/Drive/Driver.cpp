// The driven game's life and time.
#include "Drive/Driver.h"

#include <cmath>
#include <filesystem>

#include "App/AppDelegate.h"
#include "Common/Stopwatch.h"
#include "Common/TempDir.h"
#include "Core/BackgroundWork.h"
#include "Core/Format.h"
#include "Core/Report.h"
#include "Scene/Director.h"

namespace tools {
namespace {

using namespace nubbo;

/// Real time, and longer than any transfer's own limit.
constexpr double kBackgroundWorkSeconds = 180;
/// All that the game writes is in here.
constexpr char kSavesFolder[] = "/Nubbo";

std::string describeEnd() {
    const std::string& error = platform().fatalError;
    return "the game has ended" + (error.empty() ? "" : " (" + error + ")");
}

int framesIn(double seconds) {
    return static_cast<int>(std::lround(seconds / kFrameSeconds));
}

}  // namespace

Driver::Driver(const DriveOptions& options) : options_(options), device_(options) {
    launch();
}

Driver::~Driver() {
    end();
}

bool Driver::isRunning() const {
    return Director::get().isRunning();
}

void Driver::launch() {
    platform().fatalError.clear();
    Director::get().start(options_.size);
    application_ = std::make_unique<AppDelegate>();
    application_->launch();
}

void Driver::end() {
    if (application_) application_->quit();
    application_.reset();
    java().dropAnswers();
    fingers_.clear();
    inBackground_ = false;
}

void Driver::quit() {
    end();
    checkContent();
    // As the shell does, an orderly end that leaves a last word fails the run.
    if (!platform().fatalError.empty() && !options_.allowMissing) throw DriveError(platform().fatalError);
}

void Driver::kill() {
    // The game has to end in order for another to run in this process, so whatever it writes meanwhile is undone.
    const TempDir copy;
    const std::string saves = dataDir() + kSavesFolder;
    const bool hasSaves = std::filesystem::exists(saves);
    if (hasSaves) std::filesystem::copy(saves, copy.path(), std::filesystem::copy_options::recursive);
    end();
    std::filesystem::remove_all(saves);
    if (hasSaves) std::filesystem::copy(copy.path(), saves, std::filesystem::copy_options::recursive);
    checkContent();
}

void Driver::killBeforeAnswers() {
    // A transfer hands its answer over in the game's next frame, which never comes.
    if (!BackgroundWork::waitForAll(kBackgroundWorkSeconds)) throw DriveError("a transfer never finished");
    kill();
}

void Driver::relaunch() {
    quit();
    // The first launch opened the data folder as the device was made.
    java().openDataFolder();
    launch();
}

void Driver::frame() {
    if (!BackgroundWork::waitForAll(kBackgroundWorkSeconds)) throw DriveError("a transfer or a load never finished");
    if (!inBackground_) java().deliverAnswers();
    const Stopwatch stopwatch;
    Director::get().step();
    if (frameWatcher_) frameWatcher_(stopwatch.getSeconds());
    checkContent();
    if (!platform().fatalError.empty() && !options_.allowMissing) throw DriveError(platform().fatalError);
}

void Driver::step(int frames) {
    requireRunning();
    for (int i = 0; i < frames && isRunning(); ++i) frame();
}

void Driver::wait(double seconds) {
    step(framesIn(seconds));
}

void Driver::until(const std::string& what, const std::function<bool()>& done, double seconds) {
    for (int framesLeft = framesIn(seconds); !done(); --framesLeft) {
        if (!isRunning()) throw DriveError(describeEnd() + " during the wait for " + what);
        if (framesLeft <= 0) {
            std::string showing(sceneStateName(scene()));
            for (const std::string& text : texts()) showing += ", \"" + text + "\"";
            throw DriveError(
                format("waited %g s in vain for %s (on show: %s)", seconds, what.c_str(), showing.c_str()));
        }
        frame();
    }
}

void Driver::requireRunning() const {
    if (!isRunning()) throw DriveError(describeEnd());
}

void Driver::checkContent() {
    std::string reports;
    for (const std::string& report : device_.takeNewReports()) reports += (reports.empty() ? "" : "\n") + report;
    if (reports.empty()) return;
    if (!options_.allowMissing) throw DriveError(reports);
    log(reports);
}

}  // namespace tools
