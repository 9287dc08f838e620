#pragma once

#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>

#include "App/GameManager.h"
#include "Common/ProjectPaths.h"
#include "Common/TempDir.h"
#include "DataModule/Progress/ZoChapterWrapper.h"
#include "Drive/Driver.h"
#include "Drive/PackageOverlay.h"
#include "Menu/Documents.h"

namespace nubbo {

/// Taps on the OK of the save alert: on its middle, and on its left end, which lies over the OK of an offer below.
inline constexpr struct {
    const char* where;
    Vec2 at;
} kSaveAlertOkTaps[] = {{"the middle of the alert's OK", {480, 250}}, {"its left end", {420, 250}}};
/// The OK of an offer, where no alert covers it.
inline constexpr Vec2 kOfferOk{371, 250};

/// The real game on a mirror of the package, in which a test may replace files before it launches.
class MenuTest : public testing::Test {
protected:
    void replaceInPackage(const std::string& file, const std::string& text) {
        // Writing through the mirror's link would change the package itself.
        std::filesystem::remove(*package / file);
        std::ofstream(*package / file) << text;
    }

    void launch(tools::DriveOptions options = {}) {
        game.reset();
        options.packageDir = package->path();
        game.emplace(options);
    }

    /// With no popup in the way.
    void launchOnSelection(const tools::DriveOptions& options = {}) {
        launch(options);
        game->prepare();
        menu::progress().setDailyBonusCleared();
        game->screen(SCENE_SELECT);
    }

    /// The next launch, and its requests, go to this address.
    static void useService(const std::string& address) { platform().settings["service"] = address; }

    int count(const std::string& frame) const { return static_cast<int>(std::ranges::count(game->frames(), frame)); }
    bool shows(const std::string& frame) const { return count(frame) > 0; }
    int countStartingWith(const std::string& start) const {
        return static_cast<int>(
            std::ranges::count_if(game->frames(), [&](const std::string& frame) { return frame.starts_with(start); }));
    }
    bool says(const std::string& messageKey) const {
        return std::ranges::count(game->texts(), systemMessage(messageKey)) > 0;
    }
    void untilMessage(const std::string& messageKey) { game->untilText(systemMessage(messageKey)); }

    /// A slow drag, which flings nothing.
    void drag(Vec2 from, Vec2 to) {
        game->down(0, from.x, from.y);
        game->step();
        game->move(0, to.x, to.y);
        game->step();
        game->up(0);
        game->step();
    }

    std::unique_ptr<tools::TempDir> package = tools::overlayMaps(tools::packageDir(), {});
    std::optional<tools::Driver> game;
};

}  // namespace nubbo
