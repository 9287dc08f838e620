// The driven game's touches and device events.
#include <algorithm>

#include "App/AppDelegate.h"
#include "App/ScreenMetrics.h"
#include "Drive/Driver.h"
#include "Drive/Sight.h"
#include "Scene/Director.h"

namespace tools {
namespace {

using namespace nubbo;

/// Scripts number their fingers from 0, so a tap never disturbs one that is held.
constexpr int kTapFinger = -1;

// Only puts the touch in the input's queue. Whoever needs the game to act on it has to run a frame
// afterwards, as tapWindow does; down, move and up leave that to the script.
void queueTouch(TouchPhase phase, int id, Vec2 point) {
    Director::get().getInput().queueTouch(phase, {id, point});
}

// Searches from the back of the list, so when several things share a name the last one listed is
// hit: of OK, Cancel, OK it is the third. The name has to match in full.
Vec2 middleOf(const std::string& name, const std::vector<Seen>& seen) {
    const auto front = std::find_if(seen.rbegin(), seen.rend(), [&](const Seen& thing) { return thing.name == name; });
    if (front == seen.rend()) throw DriveError("\"" + name + "\" is not on the screen");
    return front->box.centre();
}

}  // namespace

void Driver::tap(float x, float y) {
    requireRunning();
    tapWindow(designToWindow(Vec2{x, y}));
}

void Driver::tapFrame(const std::string& frameName) {
    tapWindow(middleOf(frameName, lookAtScreen().frames));
}

void Driver::tapText(const std::string& text) {
    tapWindow(middleOf(text, lookAtScreen().texts));
}

// Takes a window point, unlike tap, down and move, which take design coordinates. Each phase gets
// a frame of its own, so that the press and the release do not arrive together. The first frame
// may end the game, which is why isRunning is asked before each phase.
void Driver::tapWindow(Vec2 point) {
    requireForeground();
    for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended}) {
        if (!isRunning()) return;
        queueTouch(phase, kTapFinger, point);
        frame();
    }
}

void Driver::down(int id, float x, float y) {
    requireForeground();
    if (fingers_.contains(id)) throw DriveError("finger " + std::to_string(id) + " is down already");
    // fingers_ keeps the finger's last window point, which up needs later.
    queueTouch(TouchPhase::Began, id, fingers_[id] = designToWindow(Vec2{x, y}));
}

void Driver::move(int id, float x, float y) {
    requireFinger(id);
    queueTouch(TouchPhase::Moved, id, fingers_[id] = designToWindow(Vec2{x, y}));
}

void Driver::up(int id) {
    requireFinger(id);
    // Lifts the finger where it was last put and forgets it in one step, so the same id can go
    // down again.
    queueTouch(TouchPhase::Ended, id, fingers_.extract(id).mapped());
}

// Need not ask about the background: down refuses to work there and background() clears fingers_,
// so a finger that is held implies the foreground.
void Driver::requireFinger(int id) const {
    requireRunning();
    if (!fingers_.contains(id)) throw DriveError("finger " + std::to_string(id) + " is not down");
}

void Driver::back() {
    requireForeground();
    Director::get().getInput().queueBackKey();
    frame();
}

void Driver::requireForeground() const {
    requireRunning();
    if (inBackground_) throw DriveError("the game is in the background");
}

void Driver::background() {
    requireRunning();
    // A second call in a row changes nothing, and the game is not told twice.
    if (std::exchange(inBackground_, true)) return;
    // The held fingers are forgotten without an Ended being queued here, so a later up for one of
    // them throws.
    fingers_.clear();
    application_->onEnterBackground();
    checkContent();
}

void Driver::foreground() {
    requireRunning();
    if (std::exchange(inBackground_, false)) application_->onEnterForeground();
    checkContent();
}

void Driver::loseContext() {
    requireRunning();
    // The new context has to be there before the graphics are restored into it.
    device_.recreateContext();
    Director::get().restoreGraphics();
    checkContent();
}

}  // namespace tools
