/*
 * Frames the strip of stages and keeps picture, name, lock and buttons in step with the page it
 * shows. The arrows only ask the strip to move; the strip answers through onChapterChangeEnd, and
 * there alone chapter_ changes after construction. Initialize must supply owner_ before a way back
 * is used, as both the button and the key go through it. Entering the screen refreshes the totals,
 * covers a locked chapter and takes up an unfinished coin spend.
 */
#include "Menu/Select/SelectLayer.h"

#include "App/Analytics.h"
#include "App/GameManager.h"
#include "App/SoundManager.h"
#include "Core/Format.h"
#include "DataModule/Progress/ZoChapterWrapper.h"
#include "Graphics/Animation.h"
#include "Menu/Documents.h"
#include "Menu/Select/ChapterBackdrop.h"
#include "Menu/Select/SelectScene.h"
#include "Menu/Select/StageLayer.h"
#include "Play/PlayManager/PlayManager.h"
#include "Shop/Purchases.h"

namespace nubbo {

enum class SelectLayer::Button { Shop, Options, Back, Left, Right };

namespace {

constexpr char kCounterFont[] = "Font/UI_Score_number.fnt";
constexpr int kBackdropZ = -1;

/// A launch opens on the day's bonus stage; after that the screen returns to the chapter last played.
int chooseFirstChapter() {
    // The flag is kept by SelectScene, not by this layer, so a layer made later takes the ordinary
    // path. The bonus chapter is returned without being made current: PlayManager stays at chapter
    // 0 here.
    if (!SelectScene::getFirstRunDone()) {
        PlayManager::get()->setCurrentChapterID(0);
        SelectScene::setFirstRunDone();
        if (menu::progress().isDailyBonusAvailable()) return menu::progress().getDailyChapterID();
    }
    return PlayManager::get()->getCurrentChapterID();
}

std::string getChapterNameFrame(int chapter) {
    // Frames count from 1, so chapter 0 in Korean is "Chapter_name_kor_01.png".
    return format("Chapter_name_%s_%02d.png", GameManager::get()->isKorean() ? "kor" : "eng", chapter + 1);
}

}  // namespace

SelectLayer::SelectLayer() : chapter_(chooseFirstChapter()) {
    setBackKeyEnabled(true);
    backdrop_ = addChild(make<ChapterBackdrop>(chapter_), kBackdropZ);

    strip_ = addChild(StageLayer::node());
    strip_->Initialize(this);
    strip_->setChapterScreen(chapter_);

    addCounters();
    addButtons();
    const bool hasChapter = PlayManager::get()->getChapterObject(chapter_) != nullptr;
    chapterName_ = addSprite(hasChapter ? getChapterNameFrame(chapter_) : "", {480, 507});
}

void SelectLayer::addCounters() {
    addSprite("Candy_count_01.png", {159, 573});
    candyLabel_ = addBitmapText("", kCounterFont, {89, 574});
    addSprite("Star_count.png", {368, 573});
    starLabel_ = addBitmapText("", kCounterFont, {355, 574});
    // Anchored at the left edge, so the numbers start at a fixed x next to their icons.
    for (ScaledBMLabel* label : {candyLabel_, starLabel_}) label->setAnchor({0, 0.5f});
}

void SelectLayer::addButtons() {
    const auto add = [this](const std::string& picture, Button button, Vec2 at) {
        return addButton({picture + ".png", picture + "_push.png"}, at, [this, button] { menuSelector(button); });
    };
    // The shop must stay first, because enableShopButton takes the front. The arrows below are
    // left out of this array so that they still work when a locked chapter switches the top menu
    // off.
    topMenus_ = {add("Shop_02", Button::Shop, {597, 569}), add("Option_01", Button::Options, {798, 573}),
                 add("Back", Button::Back, {892, 573})};
    addAnimation(makeAnimation("Shop_02_%02d.png", 22, 0.05f), {595, 569});
    add("Chapter_scroll_left", Button::Left, {66, 306});
    add("Chapter_scroll_right", Button::Right, {894, 306});
}

void SelectLayer::onEnter() {
    const ZoChapterWrapper& progress = menu::progress();
    // Read on every entry, as the totals may have changed on another screen. Candy is padded to
    // eight digits; the star total is halved and rounded down, so 7 shows as "003".
    candyLabel_->setText(format("%08d", progress.getTotalCandyCount()));
    starLabel_->setText(format("%03d", progress.getTotalStarCount() / 2));
    // Entering again does not stack covers, because makeChapterLockLayer removes the old one
    // first.
    if (!progress.isChapterUnLock(chapter_)) makeChapterLockLayer(chapter_);
    resumeCoinSpend(this);
}

void SelectLayer::menuSelector(Button button) {
    switch (button) {
        case Button::Shop:
            Analytics::trackEvent("shop", "normal");
            GameManager::get()->startScreen(SCENE_SHOP, true);
            break;
        case Button::Options: GameManager::get()->showOptionPopup(); break;
        case Button::Back: owner_->_backScene(); break;
        case Button::Left: changeChapterScreen(chapter_ - 1); break;
        case Button::Right: changeChapterScreen(chapter_ + 1); break;
    }
    playSound(button == Button::Back ? soundKey::system_cancel : soundKey::system_ok);
}

void SelectLayer::onBackKey() {
    // The key closes an open popup first and leaves the screen only when there was none to remove.
    if (!GameManager::get()->removeRemovablePopup()) owner_->_backScene();
}

void SelectLayer::changeChapterScreen(int chapter) {
    if (chapter != chapter_) strip_->changeChapterScreen(chapter);
}

void SelectLayer::onChapterChangeEnd(int chapter) {
    // The strip may come to rest on the page it started from; returning here avoids a needless
    // fade and a rebuilt cover.
    if (chapter == chapter_) return;
    if (menu::progress().isChapterUnLock(chapter)) {
        removeChapterLockLayer();
    } else {
        makeChapterLockLayer(chapter);
    }
    backdrop_->changeBackground(chapter);
    chapterName_->setFrame(getChapterNameFrame(chapter));
    // Set last, so getCurrentChapterID still gives the former chapter during the calls above. That
    // is why the new one is passed to them as an argument.
    chapter_ = chapter;
}

void SelectLayer::setMenuEnabled(bool enabled) {
    // Everything is switched first and the lock's limits are applied after it; in the other order,
    // enabling would open the stages under the cover.
    setButtonsEnabled(enabled);
    strip_->setMenuEnabled(enabled);
    if (!lockLayer_) return;
    // Under the cover only the ways to another chapter answer.
    setTopMenuEnabled(false);
    strip_->setStageMenuTouchEnabled(false);
}

void SelectLayer::enableShopButton() {
    topMenus_.front()->setTouchEnabled(true);
}

void SelectLayer::setTopMenuEnabled(bool enabled) {
    for (ScaledMenu* menu : topMenus_) menu->setTouchEnabled(enabled);
}

}  // namespace nubbo
