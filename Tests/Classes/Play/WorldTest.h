#pragma once

#include <gmock/gmock.h>

#include <optional>
#include <string>
#include <vector>

#include "Classes/Play/TestPackage.h"
#include "Drive/Driver.h"
#include "Play/Hero/Nubbo.h"
#include "Play/PlayManager/Map/MapTile.h"
#include "Play/Screens/PlayScene.h"
#include "Play/World/Box.h"

namespace nubbo {

/// The real game on small maps, drawn with the legend of the real ones and the top row first.
class WorldTest : public testing::Test {
protected:
    using Rows = std::vector<std::string>;

    /// The first that has no tutorial in any chapter.
    static constexpr int kStage = 5;

    /// `name` is as in Content/Maps. The lowest row is filled up to `width` with ground.
    void writeMap(const std::string& name, Rows rows, int width = 120);
    void writeStage(const Rows& rows, int chapter = 1, int width = 120);

    /// Each chapter has kStage stages, and the endless mode one level of `blitzPieces`.
    void launch(Size window = {960, 640}, int blitzPieces = 1, bool allowMissing = false);
    /// Launches the game if need be, and returns when the hero has just started to run.
    void play(const Rows& rows, int chapter = 1, Size window = {960, 640});
    void untilPlaying();

    /// Until the left edge of the hero has reached that column.
    void runTo(float column);
    /// A held jump; returns when the hero stands again or is held by a wall.
    void jump();
    void pressAction() { game_->tap(800, 320); }
    void becomeForm(itemState form);

    static PlayScene& scene();
    static Nubbo& hero() { return *scene().getNubbo(); }
    /// The hero's collision box in tiles from the map's corner, where the lowest row's top is at 2.
    static Box body();
    /// `y` counts the rows upwards from 1.
    static MapTile& cell(int x, int y);
    static MapTile& item(int x, int y);

    TestPackage package_;
    /// The address of the web service that the next launch uses; empty: the game starts one of its own.
    std::string service_;
    std::optional<tools::Driver> game_;
};

}  // namespace nubbo
