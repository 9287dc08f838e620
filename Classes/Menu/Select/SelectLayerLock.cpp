// The cover of a locked chapter, and buying it off. Stars open a chapter without this: see PlayManager.
#include <utility>

#include "App/Analytics.h"
#include "App/GameManager.h"
#include "Core/Format.h"
#include "DataModule/Inventory/ZoInventoryWrapper.h"
#include "DataModule/Progress/ZoChapterWrapper.h"
#include "Menu/Documents.h"
#include "Menu/Select/SelectLayer.h"
#include "Menu/Select/StageLayer.h"
#include "Network/NetworkCodes.h"
#include "Play/PlayManager/PlayManager.h"
#include "Scene/ColorLayer.h"
#include "Shop/Purchases.h"

namespace nubbo {
namespace {

constexpr int kLockZ = 1;
constexpr Rgba kLockDim{0, 0, 0, 170};
constexpr int kUnlockAlertTag = 2;

void showMessage(const char* key) {
    GameManager::get()->showAlert(systemMessage(key));
}

}  // namespace

void SelectLayer::makeChapterLockLayer(int chapter) {
    removeChapterLockLayer();
    lockLayer_ = addChild(make<ColorLayer>(kLockDim), kLockZ);

    const chapterObject* record = PlayManager::get()->getChapterObject(chapter);
    Widgets cover = on(lockLayer_);
    cover.addSprite("Chapter_lock.png", {480, 385});
    cover.addSprite("Chapter_lock_star.png", {433, 276});
    cover.addBitmapText(record ? std::to_string(record->unlockStarCount) : "", "Font/UI_result_stage.fnt", {507, 276});
    ScaledMenu* unlock = cover.addButton({"Unlock.png", "Unlock_push.png", "Unlock_inact.png"}, {480, 188},
                                         [this] { chapterUnLockMenuSelector(); });
    setTopMenuEnabled(false);
    strip_->setStageMenuTouchEnabled(false);

    const chapterObject* previous = PlayManager::get()->getChapterObject(chapter - 1);
    if (previous && !menu::progress().isStageClear(chapter - 1, previous->bossStageIndex)) {
        unlock->getItem()->setEnabled(false);
        makeLockChapterConfirm();
    }
}

void SelectLayer::removeChapterLockLayer() {
    removeChild(std::exchange(lockLayer_, nullptr));
    setTopMenuEnabled(true);
    strip_->setMenuEnabled(true);
    strip_->updateStageLayer();
}

void SelectLayer::makeLockChapterConfirm() {
    if (std::exchange(isLockedMessagePending_, false)) showMessage("MessageChapterLocked");
}

void SelectLayer::chapterUnLockMenuSelector() {
    const chapterObject* record = PlayManager::get()->getChapterObject(chapter_);
    if (!record) return;
    const int coins = record->unlockCandyCount;
    if (!mayOfferCoinSpend({CoinSpend::Kind::ChapterUnlock, chapter_, coins}, this)) {
        askAfterSettling_ = true;
        return;
    }
    GameManager::get()->showOkCancelAlert(systemMessage("MessageChapterUnlock", coins), kUnlockAlertTag, this, coins);
}

void SelectLayer::onEvent(const Event& event) {
    if (finishResumedSpend(event)) {
        // A spend left over from an earlier run, perhaps for this very chapter or for candy.
        candyLabel_->setText(format("%08d", menu::progress().getTotalCandyCount()));
        if (lockLayer_ && menu::progress().isChapterUnLock(chapter_)) removeChapterLockLayer();
        if (!std::exchange(askAfterSettling_, false)) return;
        if (menu::inventory().getPendingSpend()) return tellWalletOutOfReach();
        if (lockLayer_) chapterUnLockMenuSelector();
    } else if (event.type == E_EVENT_CONFIRM_OK && event.intParam[0] == kUnlockAlertTag) {
        payForChapter(static_cast<int>(event.intParam[1]));
    } else if (event.intParam[0] == COIN_REQUEST_UNLOCK) {
        onWalletAnswer(event.type);
    }
}

void SelectLayer::payForChapter(int price) {
    if (price == 0 || !menu::inventory().checkCoin(price)) return showMessage("MessageBuyFailedCoin");
    const SpendRequest request =
        menu::inventory().requestCoinSpend({CoinSpend::Kind::ChapterUnlock, chapter_, price}, this);
    if (request != SpendRequest::Sent) tellWhyNotSent(request);
}

void SelectLayer::onWalletAnswer(E_EVENT_TYPE answer) {
    switch (answer) {
        case E_EVENT_COIN_SUCCESS:
            Analytics::trackEvent("unlock", "unlock_ch", format("ch_%d", chapter_ + 1));
            unlockChapter();
            // A change that could not be saved at all is undone, and the chapter stays locked until the spend is
            // answered again.
            if (menu::progress().isChapterUnLock(chapter_)) removeChapterLockLayer();
            return;
        case E_EVENT_COIN_FAILED: return showMessage("MessageServer_UseCoinFailed");
        case E_EVENT_COIN_NOT_ENOUGH: return showMessage("MessageBuyFailedCoin");
        default: return;
    }
}

void SelectLayer::unlockChapter() {
    ZoChapterWrapper& progress = menu::progress();
    progress.setChapterUnLock(chapter_);
    progress.setStageUnLock(chapter_, 0);
    // The chapter and the inventory that no longer waits for its price reach the disk together: while the chapter is
    // not on disk, the spend stays there, to be settled again.
    ZoWrapper::saveTogether({&progress, &menu::inventory()});
}

}  // namespace nubbo
