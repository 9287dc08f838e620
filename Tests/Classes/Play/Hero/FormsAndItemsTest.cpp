#include <algorithm>

#include "Classes/Play/HeroTest.h"
#include "DataModule/Items/ZoItemReferenceWrapper.h"

namespace nubbo {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;
using FormsAndItems = HeroTest;

TEST_F(FormsAndItems, EveryFormAtEveryLevelSurvivesInterruptionsAndLastsASecondLongerThanItsNumber) {
    prepare();
    for (const auto& [item, form] :
         {std::pair{'T', ITEM_STATE_TANK}, {'K', ITEM_STATE_ROCKET}, {'N', ITEM_STATE_VISION}}) {
        for (int level = 1; level <= kMaxFormLevel; ++level) {
            SCOPED_TRACE(item + std::to_string(level));
            inventory().setTankPlayLevel(level);
            inventory().setRocketPlayLevel(level);
            inventory().setVisionPlayLevel(level);
            writeStage({std::string("     ") + item, "#"}, 3, 250);
            game_->stage(3, kStage);
            const auto untilTransforming = [this] {
                untilPlaying();
                game_->until("the transformation", [] { return hero().getRunningState() == RUNNING_BLOCKED; });
                game_->step(5);
            };

            untilTransforming();
            pause();
            choose("Restart.png");

            untilTransforming();
            game_->background();
            game_->foreground();
            game_->wait(1);
            resume();
            game_->until("the form", [form = form] { return hero().getItemState() == form; });

            int frames = 0;
            for (; hero().getItemState() == form; frames += 10) {
                if (frames % 50 == 0) press(frames % 100 == 0 ? kLeft : kRight);
                if (frames % 50 == 20) game_->up(frames % 100 == 20 ? kLeft : kRight);
                if (frames == 160) {
                    // The right thumb is down, and the pause lets go of it.
                    pause();
                    resume();
                    EXPECT_EQ(hero().getCharacterVelocity(), 450);
                }
                game_->step(10);
            }
            EXPECT_NEAR(frames, 60 * (hero().getActionItemDuration(form) + 1), 10);

            game_->wait(1.5);
            EXPECT_EQ(hero().getCharacterVelocity(), 450);
            EXPECT_FALSE(hero().isVisionModeOn());
            EXPECT_TRUE(hero().getBulletList().empty());
            EXPECT_THAT(game_->frames(), Not(Contains(HasSubstr("_Lv"))));
            game_->background();
            game_->foreground();
        }
    }
}

TEST_F(FormsAndItems, ARestartLeavesNoBulletBehind) {
    play({"     T", "#"});
    runTo(10);
    hold(kRight, 10);
    ASSERT_EQ(hero().getBulletList().size(), 1);

    pause();
    choose("Restart.png");

    EXPECT_TRUE(hero().getBulletList().empty());
    EXPECT_EQ(hero().getItemState(), ITEM_STATE_NORMAL);
}

TEST_F(FormsAndItems, AnItemRunsItsTimeNotCountingTheBackgroundAndARestartEndsIt) {
    prepare();
    for (const int item : {ITEM_HASTE, ITEM_CLOUD, ITEM_MAGNET, ITEM_DOUBLE, ITEM_INVISIBLE}) {
        SCOPED_TRACE(item);
        equip(item, 3);
        writeStage({"#"}, 1, 400);
        game_->stage(1, kStage);
        untilPlaying();
        const int seconds = ZoDataManager::get()->getItemReferenceWrapper()->getTagFromItemID(item);
        const int count = inventory().getEquipSlotItem(0)->getCount();

        useItem();
        EXPECT_EQ(inventory().getEquipSlotItem(0)->getCount(), count - 1);
        game_->background();
        game_->foreground();
        game_->wait(seconds + 1);
        resume();
        game_->wait(seconds - 0.3);
        EXPECT_TRUE(hero().isCashItemOn(item));
        game_->wait(0.4);
        EXPECT_FALSE(hero().isCashItemOn(item));

        useItem();
        pause();
        choose("Restart.png");
        EXPECT_FALSE(hero().isCashItemOn(item));
        EXPECT_EQ(hero().getCharacterVelocity(), 450);
        EXPECT_THAT(game_->frames(), Not(Contains("UI_ingame_item_using_mask.png")));
    }
}

TEST_F(FormsAndItems, TheLastHeartOffersATonicWhichFillsThemAll) {
    prepare();
    equip(ITEM_HEAL, 2);
    play({"      x         x", "#"});
    // The player may waste a tonic: it is spent even when every heart is full.
    useItem();
    EXPECT_EQ(inventory().getEquipSlotItem(0)->getCount(), 1);
    EXPECT_EQ(hero().getHP(), 3);

    runTo(18);
    EXPECT_EQ(std::ranges::count(game_->frames(), "Heart_full.png"), 1);
    EXPECT_THAT(game_->frames(), Contains("Itemballoon_heal.png"));

    useItem();

    EXPECT_EQ(hero().getHP(), 3);
    EXPECT_THAT(game_->frames(), Not(Contains("Itemballoon_heal.png")));
}

TEST_F(FormsAndItems, DoubleCountsTheScoreTwiceButNotTheWalletsCandy) {
    prepare();
    equip(ITEM_DOUBLE, 1);
    play({"      o O *", "#"});
    useItem();
    runTo(13);

    EXPECT_EQ(hero().getScore(), 22);
    EXPECT_EQ(progress().getTotalCandyCount(), 200);
}

TEST_F(FormsAndItems, AnEggsShotsHurtButNotAfterTheGoal) {
    play({"      E", "", "#"}, 4);
    game_->until(
        "a hit", [] { return hero().getHP() < 3; }, 5);

    play({"      E", "        G", "#"}, 4);
    untilStopped();
    EXPECT_EQ(hero().getHP(), 3);
}

TEST_F(FormsAndItems, OnlyTheTanksLaserBringsDownAnEggGunner) {
    const auto eggs = [] {
        return std::ranges::count_if(hero().getChildren(),
                                     [](const auto& child) { return child->hasTag(hero::Tag::Egg); });
    };
    for (int level = 1; level <= kMaxFormLevel; ++level) {
        SCOPED_TRACE(level);
        game_.reset();
        launch();
        game_->prepare();
        inventory().setTankPlayLevel(level);
        play({"      E", "", "#"}, 4);
        becomeForm(ITEM_STATE_TANK);
        game_->until("the egg", [&] { return eggs() == 1; });

        pressAction();
        game_->step(10);
        EXPECT_EQ(eggs(), level == kMaxFormLevel ? 0 : 1);
    }
}

// The third bomb and the goal are touched in the same frame.
TEST_F(FormsAndItems, ALethalHitAtTheGoalIsOneDeathAndNoClear) {
    play({"      x         x          xG", "#"});
    untilStopped();
    game_->wait(7);

    EXPECT_EQ(progress().getTotalDeathCount(), 1);
    EXPECT_TRUE(hasEarned(ACHIEVE_DEATH_BY_BOMB));
    EXPECT_THAT(game_->frames(), Not(Contains("Popup_clear.png")));
}

}  // namespace
}  // namespace nubbo
