/*
 * Brings up the title's menu in two steps: sprites first grow in the places of the hidden buttons,
 * and when the first of them has finished, the real buttons replace them and the owner is told.
 * Taps arrive in menuSelector, which leaves for another screen, opens something from the title, or
 * rolls a group of four buttons in or out. The group rests at the roll button's place, and each
 * opening starts from there.
 */
#include "Menu/Title/MainMenuLayer.h"

#include "App/Analytics.h"
#include "App/GameManager.h"
#include "App/PlatformHelper.h"
#include "App/SoundManager.h"
#include "Architect/PixelActions.h"
#include "DataModule/Inventory/ZoInventoryWrapper.h"
#include "Menu/Badges.h"
#include "Menu/Documents.h"
#include "Menu/Select/SelectScene.h"
#include "Menu/Title/MainScene.h"
#include "Network/ZoNetworkManager.h"

namespace nubbo {

enum class MainMenuLayer::Button { Play, Shop, Information, Achievement, Notice, Options, Free, Roll };

namespace {

// The group lies lowest, so its buttons come out from behind the roll button, and the growing
// sprites lie above the buttons they stand for.
constexpr int kGroupZ = 0;
constexpr int kButtonZ = 1;
constexpr int kGrowthZ = 2;
constexpr int kFreeBadgeZ = 3;

constexpr Vec2 kShopPosition{60, 80};
constexpr Vec2 kRollPosition{900, 84};
constexpr float kShadowFadeSeconds = 0.5f;

}  // namespace

MainMenuLayer::MainMenuLayer() {
    setBackKeyEnabled(true);

    addGrowth(addTitleButton("Main_play", Button::Play, {480, 148}, kButtonZ), "ANIM_MAIN_MENU_1");
    shadow_ = addPicture("Main/main_bg_shadow.png", {484, 60});
    addGrowth(addTitleButton("Shop_03", Button::Shop, kShopPosition, kButtonZ), "ANIM_MAIN_MENU_2");
    const auto roll = ScaledMenuItemToggle::itemWithTarget(
        [this](MenuItem*) { menuSelector(Button::Roll); },
        {{"Rollup.png", "Rollup_push.png"}, {"Rolldown.png", "Rolldown_push.png"}});
    addGrowth(addMenu(roll, kRollPosition, kButtonZ), "ANIM_MAIN_MENU_3");
    addGrowth(addTitleButton("Free", Button::Free, {59, 182}, kButtonZ), "ANIM_MAIN_MENU_4");
    freeBadge_ = addSprite("Free_badge.png", {34, 212}, kFreeBadgeZ);

    // The button with the longest way comes first, because hideMenuGroup takes the front one as
    // the slowest. The rises are multiples of 98, which spaces the open buttons evenly.
    group_ = {
        // button                                                                   rise  seconds
        {addTitleButton("Option_01", Button::Options, kRollPosition, kGroupZ), 392, 0.13f},
        {addTitleButton("Notice", Button::Notice, kRollPosition, kGroupZ), 294, 0.1f},
        {addTitleButton("Achievement", Button::Achievement, kRollPosition, kGroupZ), 196, 0.07f},
        {addTitleButton("Info", Button::Information, kRollPosition, kGroupZ), 98, 0.05f},
    };
    // Runs after everything has been added, so the whole menu starts hidden. A child added to the
    // constructor later also has to be shown somewhere.
    for (const Ref<Node>& child : getChildren()) child->setVisible(false);
}

ScaledMenu* MainMenuLayer::addTitleButton(const std::string& picture, Button button, Vec2 at, int z) {
    return addButton(
        {picture + ".png", picture + "_push.png"}, at, [this, button] { menuSelector(button); }, z);
}

void MainMenuLayer::addGrowth(ScaledMenu* menu, const char* animation) {
    // The menu's position is in window pixels while addSprite takes design pixels, hence the
    // conversion.
    growths_.push_back({menu, addSprite("", windowToDesign(menu->getPosition()), kGrowthZ), animation});
}

void MainMenuLayer::showMainMenu() {
    for (const Growth& growth : growths_) {
        Ref<Action> grow = animate(growth.animation);
        // Comparing addresses works because the loop goes by reference; a copy would never match
        // and the buttons would not appear. The four growths have equal frame counts and delays,
        // so the first one's end serves for all.
        if (&growth == &growths_.front()) grow = sequence(grow, call([this] { onMainMenuShow(); }));
        growth.sprite->setVisible(true);
        growth.sprite->run(grow);
    }
    shadow_->setOpacity(0);
    shadow_->setVisible(true);
    shadow_->run(fadeIn(kShadowFadeSeconds));
}

void MainMenuLayer::onMainMenuShow() {
    for (const Growth& growth : growths_) {
        growth.sprite->setVisible(false);
        growth.menu->setVisible(true);
    }
    freeBadge_->setVisible(true);
    if (ZoNetworkManager::get()->hasShopNewItem()) {
        addAnimation(makeAnimation(kNewBadge.frames, kNewBadge.count, kNewBadge.delay), kShopPosition + kBadgeOffset,
                     kGrowthZ);
    }
    owner_->onMainMenuShow();
}

void MainMenuLayer::menuSelector(Button button) {
    switch (button) {
        case Button::Play:
            // A boss win still pending from earlier play must not slide the strip when the player
            // enters from the title.
            SelectScene::setIsBossClear(false);
            leaveFor(SCENE_SELECT, "stage", "main");
            break;
        case Button::Shop: leaveFor(SCENE_SHOP, "shop", "main_page"); break;
        case Button::Information: leaveFor(SCENE_CREDIT, "credit", "credit_enter"); break;
        case Button::Achievement: leaveFor(SCENE_ACHIEVE, "achv"); break;
        case Button::Notice: leaveFor(SCENE_NOTICE, "notice"); break;
        case Button::Options: GameManager::get()->showOptionPopup(); break;
        case Button::Free:
            Analytics::trackEvent("tapjoy");
            // The offers may earn coins, so the next balance has to come from the service.
            menu::inventory().resetCoin();
            PlatformHelper::showTapjoyOffers();
            break;
        // Returns at once, so rolling the group plays no confirmation sound here, unlike the other
        // choices.
        case Button::Roll: isGroupOut_ = !isGroupOut_; return isGroupOut_ ? showMenuGroup() : hideMenuGroup(true);
    }
    playSound(soundKey::system_ok);
}

void MainMenuLayer::leaveFor(SceneState screen, const char* analyticsGroup, const char* analyticsAction) {
    Analytics::trackEvent(analyticsGroup, analyticsAction);
    // Stopping is final for the title's animation, so it happens only on the way to another
    // screen. Options, offers and the roll button leave it running.
    owner_->stopMainAnimation();
    GameManager::get()->startScreen(screen, true);
}

void MainMenuLayer::showMenuGroup() {
    // Puts the buttons back at their starting place first, because the move below is relative. One
    // caught halfway, 49 above home with a rise of 98, would otherwise end at 147.
    hideMenuGroup(false);
    for (const GroupButton& button : group_) {
        button.menu->setVisible(true);
        // A button accepts taps only once it has arrived; hideMenuGroup has disabled it before.
        button.menu->run(sequence(CCMoveByInPixels::actionWithDuration(button.seconds, {0, button.rise * posScale()}),
                                  call([item = button.menu->getItem()] { item->setEnabled(true); })));
    }
}

void MainMenuLayer::hideMenuGroup(bool animated) {
    const Vec2 home = designToWindow(kRollPosition);
    for (const GroupButton& button : group_) {
        // A quick second tap finds the buttons still on their way, and is not meant for one that passes under it.
        button.menu->stopAllActions();
        button.menu->getItem()->setEnabled(false);
        if (animated) {
            button.menu->run(CCMoveToInPixels::actionWithDuration(button.seconds, home));
        } else {
            button.menu->setVisible(false);
            button.menu->setPosition(home);
        }
    }
    const GroupButton& slowest = group_.front();
    // The buttons stay visible while they move, until the slowest has arrived after 0.13 seconds.
    // The callback is an action of that button, so opening the group again in the meantime stops
    // it and the buttons do not vanish.
    if (animated) slowest.menu->run(sequence(delay(slowest.seconds), call([this] { setMenuGroupInvisible(); })));
}

void MainMenuLayer::onBackKey() {
    // The key closes an open popup first and asks about quitting only when there was none to
    // remove.
    if (!GameManager::get()->removeRemovablePopup()) owner_->askToQuit();
}

}  // namespace nubbo
