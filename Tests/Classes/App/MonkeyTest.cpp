// Random touches, back keys, trips to the background and lost contexts on every screen, while the service comes and
// goes. The sanitizer builds run this too.
#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <iostream>
#include <optional>
#include <ranges>
#include <string_view>

#include "App/GameManager.h"
#include "App/Loading/LoadingScene.h"
#include "App/ScreenMetrics.h"
#include "Architect/Popups/ShopTutorialLayer.h"
#include "Common/ServiceProcess.h"
#include "Common/TempDir.h"
#include "Drive/Driver.h"
#include "Drive/Sight.h"
#include "Scene/Director.h"

namespace nubbo {
namespace {

using tools::Driver;

constexpr int kFramesAScreen = 600;
constexpr int kTriesToLeave = 30;
constexpr double kPatience = 0.5;
/// The guided visit to the shop asks for ordinary clicks, not taps.
constexpr double kClickSeconds = 0.2;
/// Drawn by the guided visit over what it guides.
constexpr std::string_view kGuideFrame = "Balloon_shop.png";
/// The panels of the dialogs begin so.
constexpr std::string_view kPanelPrefix = "Popup_";

struct Visit {
    const char* name;
    std::function<void(Driver&)> enter;
};

Visit screen(const char* name, SceneState state) {
    return {name, [state](Driver& game) { game.screen(state); }};
}

Visit stage(const char* name, int chapter, int number) {
    return {name, [chapter, number](Driver& game) { game.stage(chapter, number); }};
}

Visit cutScene(const char* name, int chapter, int number, SceneState part) {
    return {name, [=](Driver& game) {
                game.selectStage(chapter, number);
                GameManager::get()->startScreen(part, true);
                game.until(part);
            }};
}

const Visit kVisits[] = {
    screen("the title", SCENE_MAIN),
    screen("the selection", SCENE_SELECT),
    screen("the shop", SCENE_SHOP),
    screen("the notices", SCENE_NOTICE),
    screen("the achievements", SCENE_ACHIEVE),
    screen("the credits", SCENE_CREDIT),
    screen("the endless mode", SCENE_BLITZ),
    stage("the playroom", 1, 3),
    stage("the kitchen", 2, 5),
    stage("the attic", 3, 2),
    stage("the factory", 4, 7),
    stage("the roofs", 5, 4),
    stage("the first boss", 1, Driver::kBoss),
    stage("the second boss", 2, Driver::kBoss),
    stage("the third boss", 3, Driver::kBoss),
    stage("the fourth boss", 4, Driver::kBoss),
    stage("the fifth boss", 5, Driver::kBoss),
    stage("a hard boss", 2, Driver::kHardBoss),
    cutScene("an opening", 1, 1, SCENE_CUT_CHAPTER_OPENING),
    cutScene("a scene before a boss", 3, Driver::kBoss, SCENE_CUT_BEFORE_BOSS),
    cutScene("the ending", 5, Driver::kBoss, SCENE_CUT_AFTER_BOSS),
};

/// Each seed walks other paths; these found faults that the others missed.
constexpr unsigned kSeeds[] = {11, 2, 18};

class Monkey : public testing::TestWithParam<unsigned> {
protected:
    /// The service stops, or starts again where it was.
    void toggleService() {
        if (service) {
            port = service->address().substr(service->address().rfind(':') + 1);
            service.reset();
        } else {
            service.emplace(scratch / "service.db", std::vector<std::string>{"--port", port});
        }
    }

    bool shows(const std::string& frame) const { return std::ranges::count(game->frames(), frame) > 0; }

    /// As a player who wants out: taps a stage's loading prompt, answers the frontmost dialog, quits a stage from its
    /// pause or its end, starts the endless mode's run or closes a tutorial card so as to pause, follows the guided
    /// visit to the shop where it lies over every dialog, or presses back.
    bool leave(SceneState from) {
        bool quitting = false;
        for (int tries = 0; tries < kTriesToLeave && game->scene() == from; ++tries) {
            const std::vector<std::string> frames = game->frames();
            const Button button = frontmostButton(frames, quitting);
            const auto* guide = tools::findShown<ShopTutorialLayer>(*Director::get().getRunningScene());
            const auto* loading = dynamic_cast<const LoadingScene*>(Director::get().getRunningScene());
            if (loading && loading->isWaitingForTap()) {
                game->tap(kDesignCentre.x, kDesignCentre.y);
            } else if (guide && (button.frame.empty() ||
                                 button.drawn < lastDrawn(frames, kGuideFrame).value_or(frames.size()))) {
                click(windowToDesign(guide->getHole().centre()));
            } else if (!button.frame.empty()) {
                game->tapFrame(button.frame);
                quitting = button.frame.starts_with("Quit");
            } else {
                game->back();
            }
            game->wait(kPatience);
        }
        return game->scene() != from;
    }

    struct Button {
        std::string frame;
        /// Its place in the drawing order.
        std::size_t drawn = 0;
    };

    static std::optional<std::size_t> lastDrawn(const std::vector<std::string>& frames, std::string_view frame) {
        const auto at = std::ranges::find(frames | std::views::reverse, frame);
        if (at == frames.rend()) return std::nullopt;
        return static_cast<std::size_t>(frames.rend() - at) - 1;
    }

    /// Of the buttons that lead out, the one drawn last; a question to quit is answered yes, any other no, where the
    /// other answer lies in the same dialog: no dialog's panel is drawn between the two.
    static Button frontmostButton(const std::vector<std::string>& frames, bool quitting) {
        Button chosen;
        for (const char* frame : {"Continue.png", "profile_skip.png", "Play_challenge.png", "Play_tutorial.png",
                                  "Quit.png", "Quit_C.png", "Ok.png", "Cancel.png", "X.png"}) {
            const auto at = lastDrawn(frames, frame);
            if (at && (chosen.frame.empty() || *at > chosen.drawn)) chosen = {frame, *at};
        }
        const auto sameDialog = [&](const char* other) -> std::optional<Button> {
            const auto at = lastDrawn(frames, other);
            if (!at) return std::nullopt;
            const auto [first, last] = std::minmax(*at, chosen.drawn);
            const bool parted = std::any_of(frames.begin() + static_cast<std::ptrdiff_t>(first),
                                            frames.begin() + static_cast<std::ptrdiff_t>(last),
                                            [](const std::string& frame) { return frame.starts_with(kPanelPrefix); });
            if (parted) return std::nullopt;
            return Button{other, *at};
        };
        if (chosen.frame == "Cancel.png" && quitting) return sameDialog("Ok.png").value_or(chosen);
        if (chosen.frame == "Ok.png" && !quitting) return sameDialog("Cancel.png").value_or(chosen);
        return chosen;
    }

    void click(Vec2 at) {
        game->down(0, at.x, at.y);
        game->wait(kClickSeconds);
        game->up(0);
    }

    tools::TempDir scratch;
    std::optional<tools::ServiceProcess> service{std::in_place, scratch / "service.db"};
    std::string port;
    std::optional<Driver> game;
};

TEST_P(Monkey, NoScreenFallsOverOrHoldsThePlayerWhileTheServiceComesAndGoes) {
    game.emplace(tools::DriveOptions{.seed = GetParam(), .service = service->address()});
    for (const Visit& visit : kVisits) {
        SCOPED_TRACE(visit.name);
        // Each visit begins from a launch, so that the history is one that a player can make.
        game->relaunch();
        game->prepare();
        visit.enter(*game);
        const SceneState entered = game->scene();
        game->monkey(kFramesAScreen);
        toggleService();
        ASSERT_TRUE(game->isRunning());
        // The title is the bottom of the history: the monkey may have left it, and leaving it means quitting.
        if (entered != SCENE_MAIN && game->scene() == entered) {
            EXPECT_TRUE(leave(entered)) << "it cannot be left: " << game->dump();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, Monkey, testing::ValuesIn(kSeeds), testing::PrintToStringParamName());

}  // namespace
}  // namespace nubbo
