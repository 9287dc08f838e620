#pragma once

#include "Classes/Play/WorldTest.h"
#include "DataModule/Achievements/ZoAchieveWrapper.h"
#include "DataModule/Inventory/ZoInventoryWrapper.h"
#include "DataModule/Progress/ZoChapterWrapper.h"
#include "DataModule/ZoDataManager.h"

namespace nubbo {

/// Small maps, played with two thumbs and the popups' own buttons.
class HeroTest : public WorldTest {
protected:
    enum Thumb { kLeft = 1, kRight = 2 };

    void press(Thumb thumb) { game_->down(thumb, thumb == kLeft ? 100 : 800, 320); }
    void hold(Thumb thumb, int frames) {
        press(thumb);
        game_->step(frames);
        game_->up(thumb);
    }

    /// Launches the game without entering a stage, so that the player's things can be arranged first.
    void prepare() {
        launch();
        game_->prepare();
    }
    static void equip(int item, int count) {
        ASSERT_TRUE(inventory().storeNewItemInInven(item, count, false));
        inventory().destroyItem(INVEN_AREA_EQUIP, 0);
        for (int cell = 0; cell < inventory().getInventorySlotCount(); ++cell) {
            const ZoItemInventory* stack = inventory().getInventoryItemByIndex(cell);
            if (stack && stack->getItemID() == item) inventory().moveItem(INVEN_AREA_INVEN, cell, INVEN_AREA_EQUIP, 0);
        }
    }
    void useItem() { game_->tap(391, 47); }

    void pause() { game_->tapFrame("Pause.png"); }
    void resume() { game_->tapFrame("X.png"); }
    /// Presses a popup's button and says yes to its question.
    void choose(const char* button) {
        game_->tapFrame(button);
        game_->tapFrame("Ok.png");
    }
    void untilStopped() {
        game_->until("the run's end", [] { return scene().getPlayState() == PLAY_STATE_STOPPED; });
    }

    static ZoInventoryWrapper& inventory() { return *ZoDataManager::get()->getInventoryWrapper(); }
    static ZoChapterWrapper& progress() { return *ZoDataManager::get()->getChapterWrapper(); }
    static bool hasEarned(int achievement) {
        return ZoDataManager::get()->getAchieveWrapper()->isOwnAchievement(achievement);
    }
};

}  // namespace nubbo
