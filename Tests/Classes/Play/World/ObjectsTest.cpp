/*
 * Runs the hero over one-purpose maps and checks what items, bombs, the goal, the background and
 * the sprite pool do, through the hero's score, health and rubies and through the state of single
 * tiles. Column numbers in the checks are positions in the drawn strings, counted from 0, and rows
 * count upwards from the ground row, which is 1. The last two tests go round play(): one needs a
 * scene that cannot be made, the other uses the pool without any stage.
 */
#include "Actions/Actions.h"
#include "App/ScreenMetrics.h"
#include "Classes/Play/WorldTest.h"
#include "DataModule/Progress/ZoChapterWrapper.h"
#include "DataModule/ZoDataManager.h"
#include "Play/PlayManager/PlayManager.h"
#include "Play/Screens/NormalStageScreen/NormalStageScene.h"
#include "Play/World/BlockLayer.h"
#include "Play/World/ItemLayer2.h"

namespace nubbo {
namespace {

using Objects = WorldTest;
using testing::Contains;

// The chapter in which the night vision map is played.
constexpr int kAttic = 3;

TEST_F(Objects, AMagnetFetchesTheCandiesWithinFourRows) {
    play({"          o                   o", "", "", "          o                   o", "", "",
          "       o",  //
          "#"});
    // The first pass goes without the magnet: of the three candies up to here, only the one at
    // column 7 in the hero's own row is taken.
    runTo(20);
    EXPECT_EQ(hero().getScore(), 1);

    hero().setCashItemState(ITEM_MAGNET, true);
    runTo(36);
    EXPECT_EQ(hero().getScore(), 2);
    // Both candies are at column 30, in rows 5 and 8. The hero runs in row 2, so the first is
    // three rows above it and is fetched, while the second, six rows above, must not even be
    // marked.
    EXPECT_EQ(cell(30, 5).state, TILE_USED);
    EXPECT_FALSE(cell(30, 8).magnet);
}

TEST_F(Objects, NightVisionRevealsCandiesAndSwapsTheZappersThatHurt) {
    // Without vision the w are hidden and harmless and the h cannot be taken; with it the z at
    // column 29 are the ones hidden and harmless, and the w at column 38 appear and hurt.
    play({"          w                  z        w",
          "        h w              h   z        w",  //
          "#"},
         kAttic);
    const int hp = hero().getHP();
    EXPECT_FALSE(item(10, 2).sprite->isVisible());
    runTo(13);
    EXPECT_EQ(hero().getScore(), 0);
    EXPECT_EQ(hero().getHP(), hp);
    EXPECT_TRUE(item(29, 2).sprite->isVisible());

    becomeForm(ITEM_STATE_VISION);
    // The form may start with the vision on already, so the action is pressed only if it is off.
    if (!hero().isVisionModeOn()) pressAction();
    runTo(32);
    const Node* tint = scene().getCameraLayer()->getChildByTag(TAG_VISION_LAYER);
    EXPECT_EQ(tint->getTint(), (Rgba{0, 180, 0, 255}));
    EXPECT_EQ(hero().getScore(), 5);
    EXPECT_EQ(hero().getHP(), hp);
    EXPECT_FALSE(item(29, 2).sprite->isVisible());
    EXPECT_TRUE(item(38, 2).sprite->isVisible());

    runTo(40);
    EXPECT_EQ(hero().getHP(), hp - 1);

    scene().restartPlaying();
    EXPECT_EQ(scene().getCameraLayer()->getChildByTag(TAG_VISION_LAYER), nullptr);
    EXPECT_FALSE(item(10, 2).sprite->isVisible());
}

TEST_F(Objects, RepairRestoresWhatWasTakenAfterTheCheckpoint) {
    play({"      o R         C    o R   R  R",  //
          "###################################          #"});
    game_->until("game over", [] { return scene().getPlayState() == PLAY_STATE_STOPPED; });
    EXPECT_EQ(hero().getScore(), 2);
    // Four rubies lie before the pit, but the count expected at the fall is 3.
    EXPECT_EQ(hero().getRubyCount(), 3);
    EXPECT_EQ(ZoDataManager::get()->getChapterWrapper()->getTotalDeathCount(), 1);
    const int seconds = scene().getElapsedSeconds();
    EXPECT_GT(seconds, 0);

    scene().repairPlaying();
    untilPlaying();
    EXPECT_NEAR(body().left, 18, 1);
    EXPECT_EQ(hero().getScore(), 1);
    EXPECT_EQ(hero().getRubyCount(), 1);
    // A repair keeps the time played so far, whereas the restart below sets it back to 0.
    EXPECT_EQ(scene().getElapsedSeconds(), seconds);
    runTo(31);
    EXPECT_EQ(hero().getScore(), 2);
    EXPECT_EQ(hero().getRubyCount(), 3);

    scene().restartPlaying();
    EXPECT_EQ(scene().getElapsedSeconds(), 0);
    EXPECT_FALSE(hero().isRepairAvailable());
    untilPlaying();
    // Taking the first candy and ruby a second time shows that the restart has put them back.
    runTo(10);
    EXPECT_EQ(hero().getScore(), 1);
    EXPECT_EQ(hero().getRubyCount(), 1);
}

TEST_F(Objects, ABombHurtsOnceAndLeavesNothingBehind) {
    play({"        xx",  //
          "#"});
    const int hp = hero().getHP();
    runTo(10.5f);
    EXPECT_EQ(hero().getHP(), hp - 1);
    EXPECT_EQ(hero().getScore(), 0);
    // The bombs at columns 8 and 9 touch each other. The first costs one health point, and the
    // second must stay whole, neither hurting nor going off.
    EXPECT_EQ(item(9, 2).state, TILE_SHOWN) << "the hero is safe while it blinks";
    runTo(30);
    EXPECT_THAT(scene().getItemLayer()->getChildren(), testing::IsEmpty());
}

TEST_F(Objects, TheGoalClearsTheStageAndCannotBePaused) {
    play({"          G",  //
          "#"});
    // Paused before the goal, the map and the clock must both stand still; past the goal a pause
    // is ignored.
    scene().pausePlaying(false);
    const float scroll = hero().getCurrentMapX();
    game_->wait(2);
    EXPECT_EQ(hero().getCurrentMapX(), scroll);
    EXPECT_EQ(scene().getElapsedSeconds(), 0);
    scene().resumePlaying();

    runTo(12);
    scene().pausePlaying(true);
    EXPECT_EQ(scene().getPlayState(), PLAY_STATE_PLAYING);
    game_->until(
        "the clear", [] { return scene().getPlayState() == PLAY_STATE_STOPPED; }, 6);
    // A death stops play as well, so the life state is what tells the clear from it.
    EXPECT_EQ(hero().getLifeState(), LIFE_NORMAL);
}

TEST_F(Objects, TheWallScrollsMoreSlowlyAndAlwaysCoversTheWindow) {
    writeStage({std::string(60, ' ') + "C", "#"}, 1, 200);
    launch({1280, 720});
    game_->stage(1, kStage);
    const Node& wall = *scene().getChildByTag(TAG_BACKGROUNDS);
    // Follows the pictures from the left edge and moves `covered` on only if the next one starts
    // at or before it. In a window 1280 wide, 0 to 700 and 700 to 1400 cover it, but with the
    // second starting at 710 `covered` stays at 700. The pictures must therefore be listed from
    // left to right.
    const auto coversTheWindow = [&] {
        float covered = 0;
        for (const Ref<Node>& picture : wall.getChildren()) {
            const Box box = Box::ofSprite(*picture, -wall.getX());
            if (box.left <= covered) covered = box.right;
        }
        return covered >= screenSize().width && wall.getChildren().size() <= 4;
    };

    while (body().left < 150) {
        ASSERT_TRUE(coversTheWindow());
        game_->step();
    }
    EXPECT_NEAR(-wall.getX() / hero().getCurrentMapX(), tuning().MAP_BACKGROUND_VELOCITY_TIMES, 0.001);
    // The repair jumps from column 150 back to the checkpoint at 60, and the wall must fit at
    // once, before another frame is run.
    scene().repairPlaying();
    EXPECT_TRUE(coversTheWindow());
}

TEST_F(Objects, AStageWithoutItsMapGivesNoScene) {
    // The last argument lets the driver go on without a picture or map, which it would otherwise
    // count as a failure.
    launch({960, 640}, 1, true);
    game_->selectStage(1, kStage);
    // The stage has to be selected first, since its object gives the name of the map to remove.
    package_.remove("data/Maps/" + PlayManager::get()->getCurrentStageObject()->file);
    EXPECT_EQ(NormalStageScene::node(), nullptr);
    EXPECT_THAT(game_->missing(), Contains(testing::StartsWith("missing map: ")));
}

TEST_F(Objects, APooledSpriteComesBackAsNew) {
    launch({800, 480});
    game_->prepare();
    SpritePool pool;
    const auto parent = make<Node>();
    ScaledSprite* used = parent->addChild(pool.getScaledSprite(), 0, 7);
    used->addChild(make<Node>());
    used->run(repeatForever(delay(1)));
    used->setScale(9);
    used->setRotation(90);
    used->setOpacity(0);
    used->setVisible(false);
    pool.storeScaledSprite(used);
    // Stored twice on purpose: the pool must keep it once, or two users could later be given the
    // same sprite.
    pool.storeScaledSprite(used);
    EXPECT_EQ(pool.getIdleCount(), 1);

    const Ref<ScaledSprite> again = pool.getScaledSprite();
    // If the pool gave out another sprite, the checks below would pass without showing that the
    // old one was reset.
    ASSERT_EQ(again.get(), used);
    EXPECT_TRUE(again->isVisible() && again->hasTag(SCALED_SPRITE_TAG));
    EXPECT_TRUE(!again->getParent() && again->getChildren().empty() && !again->hasActions());
    EXPECT_EQ(again->getScale(), nodeScale());
    EXPECT_EQ(again->getRotation(), 0);
    EXPECT_EQ(again->getTint(), Rgba{});

    // Runs kCapacity + 1 times, one more than the pool may keep.
    for (int i = 0; i <= SpritePool::kCapacity; ++i) pool.storeScaledSprite(make<ScaledSprite>().get());
    EXPECT_EQ(pool.getIdleCount(), SpritePool::kCapacity);
}

}  // namespace
}  // namespace nubbo
