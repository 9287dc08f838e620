/*
 * Plays short stages, drawn as rows of characters, and checks what the hero's three forms and its
 * usable items do and when they end. Tests that depend on levels or equipment set them in the
 * inventory after `prepare` and before the stage starts, so that the run begins with them. Time is
 * counted in frames, 60 to the second, by stepping the game and reading the hero's state, the
 * drawn frames and the label texts. A pause, a restart or a trip to the background is put into a
 * run on purpose, to see that it neither stretches an effect nor leaves part of it behind.
 */
#include <algorithm>

#include "Classes/Play/HeroTest.h"
#include "Core/Format.h"
#include "DataModule/Items/ZoItemReferenceWrapper.h"
#include "Play/Hero/HeroRules.h"

namespace nubbo {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;
using FormsAndItems = HeroTest;

// Each form is taken twice per level: the first transformation is cut off by a restart, the second
// by the background, and the form that then comes is played to its end under changing touches.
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
            // The hero stands blocked while it transforms. Five more frames put the interruption
            // inside the transformation and not on its first frame.
            const auto untilTransforming = [this] {
                untilPlaying();
                game_->until("the transformation", [] { return hero().getRunningState() == RUNNING_BLOCKED; });
                game_->step(5);
            };

            untilTransforming();
            pause();
            choose("Restart.png");

            // After the restart the same item is met again from the start of the stage. The second
            // in the background must not cost the form, which is still awaited after the resume.
            untilTransforming();
            game_->background();
            game_->foreground();
            game_->wait(1);
            resume();
            game_->until("the form", [form = form] { return hero().getItemState() == form; });

            // Counts only the frames stepped in this loop, in tens, so the pause inside it adds
            // nothing to the form's time.
            int frames = 0;
            for (; hero().getItemState() == form; frames += 10) {
                // The thumbs take turns, each down for 20 frames of every 50: left from 0 to 20,
                // right from 50 to 70, left from 100 to 120, right from 150.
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
            // For a duration of 5 this expects 60 * (5 + 1) = 360 frames. The tolerance is one
            // pass of the loop, since the end is noticed only at a multiple of ten.
            EXPECT_NEAR(frames, 60 * (hero().getActionItemDuration(form) + 1), 10);

            // Leaves time for the hero to turn back, then looks for what a form could leave
            // behind: its pace, the vision mode, bullets, or a picture that belongs to a level.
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

// What the label over the hero reads, frame by frame, from the touch of the item until the form is over.
TEST_F(FormsAndItems, TheCountdownReadsEachSecondDownToOneAndLeavesWithTheForm) {
    prepare();
    const struct {
        char item;
        itemState form;
        int level;
    } cases[] = {{'T', ITEM_STATE_TANK, 3}, {'K', ITEM_STATE_ROCKET, 1}, {'N', ITEM_STATE_VISION, 2}};
    // One level for each form is enough here, as the test above goes through all of them.
    for (const auto& [item, form, level] : cases) {
        SCOPED_TRACE(item + std::to_string(level));
        inventory().setTankPlayLevel(level);
        inventory().setRocketPlayLevel(level);
        inventory().setVisionPlayLevel(level);
        writeStage({std::string("     ") + item, "#"}, 3, 400);
        game_->stage(3, kStage);
        untilPlaying();
        game_->until("the transformation", [] { return hero().getRunningState() == RUNNING_BLOCKED; });

        // Finds the label by its shape, a C and two more characters such as `C05`, and gives an
        // empty string while there is none.
        const auto countdown = [this] {
            const std::vector<std::string> texts = game_->texts();
            const auto label =
                std::ranges::find_if(texts, [](const std::string& text) { return text.size() == 3 && text[0] == 'C'; });
            return label == texts.end() ? std::string() : *label;
        };
        // Each text that the label shows, with the frame on which it came.
        std::vector<std::pair<std::string, int>> shown;
        // Stays at -1 until the label has been seen and is then missing for the first time.
        int labelGone = -1;
        int frame = 0;
        // The hero is not yet in the form when the loop starts, so `formTaken` keeps that from
        // passing for the end. The label is read before the loop can break; otherwise a label that
        // goes in the form's last frame would leave `labelGone` at -1.
        for (bool formTaken = false;; ++frame) {
            const std::string text = countdown();
            if (!text.empty() && (shown.empty() || shown.back().first != text)) shown.emplace_back(text, frame);
            if (text.empty() && !shown.empty() && labelGone < 0) labelGone = frame;
            formTaken = formTaken || hero().getItemState() == form;
            if (formTaken && hero().getItemState() != form) break;
            // Thirty seconds of frames, so that a form which does not end fails the test and does
            // not hang it.
            ASSERT_LT(frame, 60 * 30) << "the form never ends";
            game_->step();
        }
        const int formEnded = frame;

        const int seconds = static_cast<int>(hero().getActionItemDuration(form));
        // A duration of 3 gives C03, C02, C01. Comparing whole lists also catches a number that is
        // skipped, repeated or shown as zero.
        std::vector<std::string> expected;
        for (int left = seconds; left >= 1; --left) expected.push_back(format("C%02d", left));
        std::vector<std::string> texts;
        for (const auto& [text, from] : shown) texts.push_back(text);
        EXPECT_EQ(texts, expected);
        // The form lasts a second longer than its number, which the first number takes up; then each number stands
        // for a second, the last one too, and the label goes as the hero turns back.
        EXPECT_EQ(labelGone, formEnded) << "in seconds from the touch: the label went at " << labelGone / 60.0
                                        << ", the form ended at " << formEnded / 60.0;
        // Starts at 2 because the difference for `i` is how long text `i - 1` stood, and the first
        // text stands longer than a second. With C03 at frame 0, C02 at 120 and C01 at 180, the
        // first gap checked is 180 - 120.
        for (std::size_t i = 2; i < shown.size(); ++i) {
            EXPECT_NEAR(shown[i].second - shown[i - 1].second, 60, 1) << shown[i - 1].first;
        }
        ASSERT_FALSE(shown.empty());
        // The last number has no successor in the list, so its second is measured up to the end of
        // the form.
        EXPECT_NEAR(formEnded - shown.back().second, 60, 1) << shown.back().first;
        EXPECT_NEAR(formEnded - shown.front().second, 60 * hero::getFormSeconds(seconds), 2);
    }
}

// The bullet is asserted before the restart, since an empty list afterwards would prove nothing if
// no shot had been fired.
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
        // The item's tag is its running time in seconds.
        const int seconds = ZoDataManager::get()->getItemReferenceWrapper()->getTagFromItemID(item);
        const int count = inventory().getEquipSlotItem(0)->getCount();

        useItem();
        EXPECT_EQ(inventory().getEquipSlotItem(0)->getCount(), count - 1);
        // The time away is a second longer than the item runs. Had it been counted, the item would
        // be over before the check that follows.
        game_->background();
        game_->foreground();
        game_->wait(seconds + 1);
        resume();
        // Checks either side of the end: at 0.3 seconds before it the item is still on, and 0.4
        // later, 0.1 past it, it is off.
        game_->wait(seconds - 0.3);
        EXPECT_TRUE(hero().isCashItemOn(item));
        game_->wait(0.4);
        EXPECT_FALSE(hero().isCashItemOn(item));

        // A second use, cut short at once by a restart. The pace matters for the haste item, and
        // the mask is the sign of an item in use.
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

    // The bombs stand at columns 6 and 16, so by column 18 three hearts have become one, and the
    // balloon offers the tonic that is left.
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

    // The 22 is 11 counted twice; the wallet's total is not doubled.
    EXPECT_EQ(hero().getScore(), 22);
    EXPECT_EQ(progress().getTotalCandyCount(), 200);
}

TEST_F(FormsAndItems, AnEggsShotsHurtButNotAfterTheGoal) {
    play({"      E", "", "#"}, 4);
    game_->until(
        "a hit", [] { return hero().getHP() < 3; }, 5);

    // The goal stands two columns behind the egg, so the run is over before a shot can cost a
    // heart.
    play({"      E", "        G", "#"}, 4);
    untilStopped();
    EXPECT_EQ(hero().getHP(), 3);
}

TEST_F(FormsAndItems, OnlyTheTanksLaserBringsDownAnEggGunner) {
    // Eggs are found by their tag among the hero's own children.
    const auto eggs = [] {
        return std::ranges::count_if(hero().getChildren(),
                                     [](const auto& child) { return child->hasTag(hero::Tag::Egg); });
    };
    for (int level = 1; level <= kMaxFormLevel; ++level) {
        SCOPED_TRACE(level);
        // Starts a new game for each level, so that no egg or form is carried over. The level is
        // set in the new game's inventory, before the stage begins.
        game_.reset();
        launch();
        game_->prepare();
        inventory().setTankPlayLevel(level);
        play({"      E", "", "#"}, 4);
        becomeForm(ITEM_STATE_TANK);
        // Waits for the egg to be there, as a count of zero after the shot would otherwise say
        // nothing about the laser.
        game_->until("the egg", [&] { return eggs() == 1; });

        pressAction();
        game_->step(10);
        EXPECT_EQ(eggs(), level == kMaxFormLevel ? 0 : 1);
    }
}

// The third bomb and the goal are touched in the same frame.
TEST_F(FormsAndItems, ALethalHitAtTheGoalIsOneDeathAndNoClear) {
    // The hero has three hearts, and the bombs at columns 6, 16 and 27 take them all, with the
    // goal right behind the last.
    play({"      x         x          xG", "#"});
    untilStopped();
    // Gives a clear popup time to appear, if the goal had counted after all.
    game_->wait(7);

    EXPECT_EQ(progress().getTotalDeathCount(), 1);
    EXPECT_TRUE(hasEarned(ACHIEVE_DEATH_BY_BOMB));
    EXPECT_THAT(game_->frames(), Not(Contains("Popup_clear.png")));
}

}  // namespace
}  // namespace nubbo
