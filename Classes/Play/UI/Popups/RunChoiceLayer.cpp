/*
 * Runs the repair, restart and quit choices from button to outcome. A button opens an alert that
 * carries a Question value, and onEvent picks the action by that value when the player confirms. A
 * repair that the inventory cannot supply opens the mini shop instead, which reports its closing
 * through the same event type. Restart and repair hand the stage back to the scene and remove the
 * popup, while quit goes back a screen.
 */
#include "Play/UI/Popups/RunChoiceLayer.h"

#include "App/Analytics.h"
#include "App/GameManager.h"
#include "App/SoundManager.h"
#include "Core/Format.h"
#include "DataModule/Inventory/ZoInventoryWrapper.h"
#include "DataModule/Progress/ZoChapterWrapper.h"
#include "Play/Hero/Nubbo.h"
#include "Play/Screens/PlayScene.h"
#include "Play/UI/Popups/MiniShopLayer.h"

namespace nubbo {
namespace {

/// From the repair button, in design pixels.
constexpr Vec2 kKitCountOffset{150, 37};

}  // namespace

void RunChoiceLayer::addChoices(float x, const ChoiceRows& rows) {
    const auto [repairY, restartY, optionY, quitY] = rows;
    const Vec2 repair{x, repairY};
    addRepairButton({"Repair.png", "Repair_push.png", "Repair_inact.png"}, repair);
    addSprite("Repair_ingame.png", repair + kKitCountOffset - Vec2{1, 0});
    repairLabel_ = addText("", repair + kKitCountOffset, {.size = 32, .box = {60, 27}, .color = kWhite});
    updateRepairLabel();

    addButton({"Restart.png", "Restart_push.png"}, {x, restartY}, [this] { askRestart("MessageRestart"); });
    addButton({"Option_02.png", "Option_02_push.png"}, {x, optionY}, [] {
        GameManager::get()->showOptionPopup();
        playSound(soundKey::system_ok);
    });
    addButton({"Quit.png", "Quit_push.png"}, {x, quitY}, [this] { askQuit("MessageQuit"); });
}

void RunChoiceLayer::addRepairButton(const ButtonFrames& frames, Vec2 at) {
    MenuItem* button = addButton(frames, at, [this] { askRepair(); })->getItem();
    if (scene_->getNubbo()->isRepairAvailable()) return;
    button->setEnabled(false);
    // Without a disabled picture the button would look as if it still worked, so it is faded
    // instead.
    if (frames.disabled.empty()) button->setOpacity(110);
}

void RunChoiceLayer::updateRepairLabel() {
    // Null in a popup that calls addRepairButton without addChoices. A count of 7 shows as 007.
    if (repairLabel_) repairLabel_->setText(format("%03d", inventory().getRepairCount()));
}

void RunChoiceLayer::ask(const char* messageKey, Question question) {
    GameManager::get()->showOkCancelAlert(systemMessage(messageKey), question, this);
}

void RunChoiceLayer::askRestart(const char* messageKey) {
    ask(messageKey, kRestart);
    playSound(soundKey::system_ok);
}

void RunChoiceLayer::askQuit(const char* messageKey) {
    ask(messageKey, kQuit);
    playSound(soundKey::system_cancel);
}

void RunChoiceLayer::askRepair() {
    playSound(soundKey::system_ok);
    if (inventory().checkUseRepair()) return ask("MessageCheckPoint", kRepair);

    // The shop gets this popup both as owner and as listener, so its closing event arrives in
    // onEvent and refreshes the kit count.
    setMenuEnabled(false);
    const Ref<MiniShopLayer> shop = MiniShopLayer::node();
    shop->Initialize(true, this, this);
    addChild(shop);
}

void RunChoiceLayer::onEvent(const Event& event) {
    if (event.type != E_EVENT_CONFIRM_OK) return;
    switch (event.intParam[0]) {
        // The shop's tag of 18 shares this switch with the Question values, so it must stay
        // different from 1000, 1001 and 1003.
        case MiniShopLayer::kClosedEventTag: return updateRepairLabel();
        case kRestart: return restart();
        case kRepair: return repair();
        case kQuit:
            if (retire()) GameManager::get()->backScreen();
    }
}

void RunChoiceLayer::restart() {
    Analytics::trackEvent("dead", "restart", getStageKey());
    // Written only when the refill reports true. A repair saves in any case, as a kit has been
    // spent.
    if (inventory().autoRefillEquipSlot()) inventory().save();
    scene_->restartPlaying();
    removeFromParent();
}

void RunChoiceLayer::repair() {
    Analytics::trackEvent("dead", "repair", getStageKey());
    // The kit is spent before anything else changes. If that fails, the popup stays open and the
    // stage is not resumed.
    if (!inventory().useRepair()) return;
    inventory().autoRefillEquipSlot();
    inventory().save();
    scene_->repairPlaying();
    removeFromParent();
}

bool RunChoiceLayer::retire() {
    // The exchange returns the old value: false on the first call, which goes on, and true on
    // later ones, which neither save nor leave again.
    if (std::exchange(quitting_, true)) return false;
    Analytics::trackEvent("dead", "retire", getStageKey());
    if (inventory().autoRefillEquipSlot()) inventory().save();
    progress().save();
    return true;
}

}  // namespace nubbo
