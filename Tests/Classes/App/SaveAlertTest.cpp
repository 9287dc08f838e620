// Saves that fail: the player is told once a launch, where the alert can be read, and what was in memory is written by
// the next save that succeeds.
#include <algorithm>

#include "App/Messages.h"
#include "Classes/DataModule/FullDisk.h"
#include "Classes/Play/HeroTest.h"

namespace nubbo {
namespace {

class SaveAlertTest : public HeroTest {
protected:
    /// With no popup of its own in the way.
    void showSelection() {
        progress().setDailyBonusCleared();
        game_->screen(SCENE_SELECT);
    }
    /// A save of the progress, as any caller might make and forget to check, on a full disk.
    static void failSave() {
        const FullDisk full;
        EXPECT_FALSE(progress().save());
    }
    long alerts() const { return std::ranges::count(game_->texts(), systemMessage("MessageSaveFailed")); }
    void killAndRelaunch() {
        game_->kill();
        game_->relaunch();
        game_->prepare();
    }
};

TEST_F(SaveAlertTest, AFailedSaveIsToldOnceALaunchAndTheNextSaveWritesWhatItMissed) {
    prepare();
    showSelection();
    progress().increaseCandy(7);
    failSave();
    {
        const FullDisk full;
        EXPECT_FALSE(inventory().save());
    }
    game_->step();
    EXPECT_EQ(alerts(), 1);
    game_->tapFrame("Ok.png");
    EXPECT_EQ(alerts(), 0);

    failSave();
    game_->screen(SCENE_ACHIEVE);
    game_->wait(0.5);
    EXPECT_EQ(alerts(), 0) << "once a launch";

    EXPECT_TRUE(inventory().save());
    EXPECT_TRUE(progress().save());
    killAndRelaunch();
    EXPECT_EQ(progress().getTotalCandyCount(), 7);

    showSelection();
    failSave();
    game_->step();
    EXPECT_EQ(alerts(), 1) << "a new launch tells it again";
}

TEST_F(SaveAlertTest, AnAlertThatNoScreenCouldShowOrThatWasLeftUnreadComesOnTheNextScreen) {
    prepare();
    game_->load(SCENE_SELECT);
    failSave();
    game_->until(SCENE_SELECT);
    game_->step();
    EXPECT_EQ(alerts(), 1) << "after its loading";

    game_->screen(SCENE_ACHIEVE);
    game_->step();
    EXPECT_EQ(alerts(), 1) << "left unread";
    game_->tapFrame("Ok.png");
    showSelection();
    game_->wait(0.5);
    EXPECT_EQ(alerts(), 0);
}

TEST_F(SaveAlertTest, AStageInPlayIsNotInterruptedAndTheAlertWaitsForItsPause) {
    play({"", "#"});
    failSave();
    game_->wait(1);
    EXPECT_EQ(alerts(), 0);
    EXPECT_EQ(scene().getPlayState(), PLAY_STATE_PLAYING);

    pause();
    game_->step();
    EXPECT_EQ(alerts(), 1);
    EXPECT_THAT(game_->frames(), testing::Contains("X.png")) << "over the pause popup";
}

TEST_F(SaveAlertTest, AClearOnAFullDiskSaysSoOverItsPopupAndIsKeptForTheOrderlyEnd) {
    writeMap("Chapter1/01", {"      O R R G", "#"});
    prepare();
    progress().setDailyBonusCleared();
    game_->stage(1, 1);
    {
        const FullDisk full;
        untilStopped();
        game_->step();
    }
    game_->untilFrame("Popup_clear.png");
    EXPECT_EQ(alerts(), 1);

    game_->quit();
    game_->relaunch();
    game_->prepare();
    EXPECT_EQ(progress().getStageStarCount(0, 0), 5);
    EXPECT_TRUE(progress().getStage(0, 1)->isUnlock());
}

}  // namespace
}  // namespace nubbo
