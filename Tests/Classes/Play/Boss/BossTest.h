#pragma once

#include <algorithm>

#include "Classes/Play/HeroTest.h"
#include "Core/Format.h"
#include "Pilot/Bosses/BossPlayer.h"
#include "Play/Boss/Common/BossLayer.h"
#include "Play/Boss/Common/BossScene.h"
#include "Play/PlayManager/Tuning.h"

namespace nubbo {

/// The shipped fights.
class BossTest : public HeroTest {
protected:
    using Outcome = tools::FightResult::Outcome;

    /// Launches the game if need be, and returns when the hero has just started to run.
    void enterFight(int chapter, int stage = tools::Driver::kBoss) {
        if (!game_) game_.emplace();
        game_->stage(chapter, stage);
        untilPlaying();
    }
    /// In a new game, in which each of the fight's four pieces is this one.
    void enterOnPiece(int chapter, const std::string& piece, int tankLevel = 1) {
        tools::DriveOptions options;
        for (int number = 1; number <= 4; ++number) options.maps[format("Boss%d/%02d", chapter, number)] = piece;
        game_.emplace(options).prepare();
        inventory().setTankPlayLevel(tankLevel);
        enterFight(chapter);
    }
    static BossLayer& boss() { return *tools::getBossScene().getBossLayer(); }
    static Tuning& tune() { return const_cast<Tuning&>(tuning()); }
    static int countSprites(int tag) {
        return static_cast<int>(
            std::ranges::count_if(boss().getChildren(), [tag](const Ref<Node>& child) { return child->hasTag(tag); }));
    }

    void die() {
        hero().makeNubboDead();
        untilStopped();
    }
    /// From the game-over popup, with a kit that the player is given for it.
    void repair() {
        choose("Repair.png");
        inventory().increaseRepairCount(1);
        untilPlaying();
    }
    void expectAwardAtDeath(int deaths, int achievement) {
        for (int earlier = 1; earlier < deaths; ++earlier) scene().increaseDeathCount();
        EXPECT_FALSE(hasEarned(achievement));
        die();
        EXPECT_TRUE(hasEarned(achievement));
    }
};

}  // namespace nubbo
