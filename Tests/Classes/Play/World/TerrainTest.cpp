/*
 * Checks the blocks of a stage by where the hero's collision box comes to rest: on floors, against
 * walls, under ceilings, over pits, at doors, and after its shots. Positions are in tiles, with
 * the ground's surface at 2, so a block in row n reaches from n to n + 1. Tests with a parameter
 * run once per window size or tank level, the sizes being there because the scaling must not move
 * any of these edges. Comparisons allow kPixel, as the hero stops on pixels and not on exact
 * fractions.
 */
#include "Classes/Play/WorldTest.h"
#include "DataModule/Inventory/ZoInventoryWrapper.h"
#include "DataModule/ZoDataManager.h"
#include "Play/World/BlockLayer.h"
#include "Play/World/ItemLayer2.h"

namespace nubbo {
namespace {

using testing::Contains;

/// A little more than one pixel of a small window, in tiles.
constexpr float kPixel = 0.03f;

class Terrain : public WorldTest {
protected:
    // Returns when something solid has stopped the hero's run, be it a wall, a door or a fragile
    // block.
    void untilBlocked() {
        game_->until(
            "a wall", [] { return hero().getRunningState() == RUNNING_BLOCKED; }, 10);
    }
};

class TerrainInWindow : public Terrain, public testing::WithParamInterface<Size> {};

// The last two have margins of several tiles.
INSTANTIATE_TEST_SUITE_P(Sizes, TerrainInWindow,
                         testing::Values(Size{960, 640}, Size{800, 480}, Size{1024, 768}, Size{2400, 1000},
                                         Size{900, 900}));

TEST_P(TerrainInWindow, TheFloorCarriesAWallHoldsAndAPitKills) {
    // The wall fills columns 12 to 19 in row 2, so the hero stops with its right edge at 12 and
    // stands at height 3 after the jump. The pit takes columns 26 to 35, the range in which the
    // fall must end.
    play({"            ########",  //
          "##########################          #"},
         1, GetParam());
    runTo(6);
    EXPECT_EQ(hero().getJumpingState(), JUMPING_GROUND);
    EXPECT_NEAR(body().bottom, 2, kPixel);

    untilBlocked();
    game_->wait(1);
    EXPECT_NEAR(body().right, 12, kPixel);
    EXPECT_EQ(scene().getItemLayer()->getX(), scene().getBlockLayer()->getX()) << "the items are pushed back too";

    jump();
    EXPECT_NEAR(body().bottom, 3, kPixel);
    EXPECT_GT(body().left, 12);

    game_->until("game over", [] { return scene().getPlayState() == PLAY_STATE_STOPPED; });
    EXPECT_GT(body().left, 26);
    EXPECT_LT(body().left, 36);
}

TEST_P(TerrainInWindow, ACeilingCutsAJumpShort) {
    play({"####################",  //
          "",                      //
          "",                      //
          "#"},
         1, GetParam());
    runTo(5);
    // The finger stays down through all 40 frames, for the highest jump possible; the ceiling in
    // row 4 must stop the head at 4, and the hero must be back on the ground by the end.
    game_->down(1, 100, 320);
    float highest = 0;
    for (int frame = 0; frame < 40; ++frame) {
        game_->step();
        highest = std::max(highest, body().top);
    }
    EXPECT_NEAR(highest, 4, kPixel);
    EXPECT_NEAR(body().bottom, 2, kPixel);
}

TEST_F(Terrain, TheCloudCarriesTheHeroOverAPit) {
    play({"########          #"});
    hero().setCashItemState(ITEM_CLOUD, true);
    runTo(12);
    // The cloud holds the hero slightly above the ground's height; the 4 is in the units that
    // kTileSize gives for one tile.
    EXPECT_NEAR(body().bottom, 2 + 4 / kTileSize, kPixel);
    runTo(22);
    EXPECT_EQ(hero().getLifeState(), LIFE_NORMAL);
}

TEST_F(Terrain, AButtonOpensEveryDoorUntilTheNextRestart) {
    // The button hangs at column 13 in row 4, just before the door at 14, so a hero held by the
    // door hits it by jumping on the spot.
    play({"             ?", "              D                                            D",
          "      C       D                                            D",  //
          "#"});
    untilBlocked();
    EXPECT_NEAR(body().right, 14, kPixel);

    game_->sounds();
    jump();
    EXPECT_THAT(game_->sounds(), Contains("attack_machine"));
    EXPECT_THAT(game_->frames(), Contains("Terrain_button_01.png"));
    // The second door was still out of reach when the button was pressed.
    runTo(62);

    // A repair goes back to the checkpoint at column 6 but keeps the button pressed, so the hero
    // runs through the door at 14. The restart closes it again.
    scene().repairPlaying();
    untilPlaying();
    EXPECT_LT(body().left, 8);
    EXPECT_THAT(game_->frames(), Contains("Terrain_button_01.png"));
    runTo(16);

    scene().restartPlaying();
    untilPlaying();
    untilBlocked();
    EXPECT_NEAR(body().right, 14, kPixel);
}

class TerrainUnderFire : public Terrain, public testing::WithParamInterface<int> {};
INSTANTIATE_TEST_SUITE_P(TankLevels, TerrainUnderFire, testing::Values(1, 2, 3));

TEST_P(TerrainUnderFire, EveryTankDestroysBombsAndTheBetterOnesBreakFragileBlocks) {
    const int level = GetParam();
    // Launched before play(), which then keeps this game: the tank's level has to be in the
    // inventory before the stage begins.
    launch();
    game_->prepare();
    ZoDataManager::get()->getInventoryWrapper()->setTankPlayLevel(level);
    play({"                              %", "", "", "",
          "                  x           %#%x",  //
          "#"});
    becomeForm(ITEM_STATE_TANK);

    runTo(10);
    pressAction();
    // Stops one column short of the bomb at 18, so the shot must have destroyed it and not the
    // hero's touch.
    runTo(17);
    EXPECT_EQ(item(18, 2).state, TILE_USED);
    EXPECT_EQ(hero().getScore(), 10);
    const int hp = hero().getHP();

    untilBlocked();
    EXPECT_EQ(hero().getHP(), hp);
    pressAction();
    game_->wait(1);
    // Level 1 leaves the fragile blocks at columns 30 and 32 standing, the higher levels break
    // both. The solid block between them at 31 has to survive every level.
    const mapTileState fragile = level == 1 ? TILE_SHOWN : TILE_USED;
    EXPECT_EQ(cell(30, 2).state, fragile);
    EXPECT_EQ(cell(32, 2).state, fragile);
    EXPECT_EQ(cell(30, 2).sprite != nullptr, level == 1);
    EXPECT_EQ(cell(31, 2).state, TILE_SHOWN);
    EXPECT_EQ(cell(30, 6).state, TILE_SHOWN) << "out of reach of both the blast and the laser";
    EXPECT_EQ(item(33, 2).state, level == 3 ? TILE_USED : TILE_SHOWN) << "only the laser gets this far";
}

TEST_F(Terrain, TheSmallestShotIsLowEnoughForAMouseAndAMissile) {
    play({std::string(40, ' ') + "m" + std::string(30, ' ') + "<", "#"}, 4);
    const int hp = hero().getHP();
    // The loop below shoots on until the hero is past the missile drawn at column 71, and ends
    // early if the tank form is lost. The score of 20 then shows that both targets were hit, and
    // the unchanged health that neither reached the hero.
    becomeForm(ITEM_STATE_TANK);
    while (body().left < 72 && hero().getItemState() == ITEM_STATE_TANK) pressAction();
    EXPECT_EQ(hero().getScore(), 20);
    EXPECT_EQ(hero().getHP(), hp);
}

}  // namespace
}  // namespace nubbo
