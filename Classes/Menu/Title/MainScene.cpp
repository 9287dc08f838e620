/*
 * Drives the title screen as a chain in which each step starts when the one before it ends:
 * requests, then the drop-in animation, then the menu, then at most one extra. A request reports
 * to a progress popup, whose end callback either starts the next request or raises an alert. The
 * alert's tag comes back through onEvent, and the player's answer picks where the chain resumes.
 * The first-run flag in GameManager decides whether the requests run at all, and it is set only
 * once the menu has shown.
 */
#include "Menu/Title/MainScene.h"

#include "App/Analytics.h"
#include "App/GameManager.h"
#include "App/PlatformHelper.h"
#include "Architect/Popups/OfferPopups.h"
#include "DataModule/Files/ZoFileIO.h"
#include "DataModule/Json.h"
#include "DataModule/Progress/ZoChapterWrapper.h"
#include "Menu/Documents.h"
#include "Menu/Title/MainAnimLayer.h"
#include "Menu/Title/MainMenuLayer.h"
#include "Network/ZoNetworkManager.h"

namespace nubbo {
namespace {

// Tags that go out with an alert or the rating popup and come back as intParam[0] in onEvent. Each
// needs a value of its own, or an answer would be taken for that of another question.
enum Alert : int {
    kBatchFailed = 0,
    kNoticesFailed = 1,
    kUniqueIDFailed = 2,
    kFirstRunFailed = 10,
    kCannotRun = 11,
    kRating = 20,
    kQuit = 30,
};

constexpr int kProgressZ = 10;
constexpr int kOfferZ = 100;
constexpr int kRatingRewardCandy = 3000;
/// The host's setting that goes from the first menu straight into the endless mode.
constexpr char kEndlessSetting[] = "endless";

}  // namespace

// Each layer gets this scene as its owner, since the layers hold no pointer to each other.
MainScene::MainScene() : animLayer_(addChild(MainAnimLayer::node())), menuLayer_(addChild(MainMenuLayer::node())) {
    animLayer_->Initialize(this);
    menuLayer_->Initialize(this);
}

bool MainScene::getFirstRunDone() {
    return GameManager::get()->getFirstRunDone();
}

void MainScene::onEnter() {
    Analytics::trackPageview("main_pageview");
    PlatformHelper::hideADBanner(false);
}

// A stored id skips the first request and starts the chain at the notices. A title entered again
// before the menu has shown goes through the requests once more, because the flag is still unset.
void MainScene::onTransitionFinished() {
    if (getFirstRunDone()) {
        animLayer_->startMainAnimation();
    } else if (GameManager::get()->getUniqueID().empty()) {
        uniqueIDRequest(true);
    } else {
        noticeListRequest(true);
    }
}

void MainScene::uniqueIDRequest(bool online) {
    const auto popup = showProgress("MessageServer_Initialize", &MainScene::uniqueIDProgressEndCallBack);
    ZoNetworkManager::get()->requestUniqueID(popup, popup->getSelector(), online);
}

void MainScene::noticeListRequest(bool online) {
    const auto popup = showProgress("MessageServer_Notice", &MainScene::noticeProgressEndCallBack);
    ZoNetworkManager::get()->requestNoticeList(popup, popup->getSelector(), online);
}

// The argument is false only after the player has closed the kBatchFailed alert; every other path
// here passes true.
void MainScene::batchRequest(bool online) {
    const auto popup = showProgress("MessageServer_FirstRun", &MainScene::batchProgressEndCallBack);
    ZoNetworkManager::get()->requestBatch(popup, popup->getSelector(), online);
}

// Makes the popup that a request reports to, and shows it before the request is made. The bound
// callback holds a plain pointer to this scene, so the popup must not report after the scene is
// gone.
Ref<ProgressLayer> MainScene::showProgress(const char* messageKey, void (MainScene::*onEnd)(ProgressResult)) {
    auto popup = ProgressLayer::node();
    popup->Initialize(true, ProgressLayer::Mode::Spinner, systemMessage(messageKey), this,
                      std::bind_front(onEnd, this));
    popup->setTag(kProgressLayerTag);
    GameManager::get()->showPopup(this, popup, kProgressZ);
    return popup;
}

void MainScene::uniqueIDProgressEndCallBack(ProgressResult result) {
    // The client has had the shell store the id before it keyed any save by it.
    if (result == PROGRESS_DONE) return noticeListRequest(true);
    // Both messages share one tag, which onEvent answers only on OK, by asking again. The chain
    // therefore never reaches the notices without an id.
    const char* message =
        result == PROGRESS_FAILED_ID_NOT_STORED ? "MessageIdNotStored" : "MessageServer_Failed_FirstRun";
    GameManager::get()->showAlert(systemMessage(message), kUniqueIDFailed, this);
}

// The notices can be done without: OK asks for them again, while closing the alert goes on to the
// batch.
void MainScene::noticeProgressEndCallBack(ProgressResult result) {
    if (result == PROGRESS_DONE) return batchRequest(true);
    GameManager::get()->showOkCancelAlert(systemMessage("MessageServer_Failed_Notice"), kNoticesFailed, this);
}

// The two named failures are answered only by another batchRequest(true). Any other result,
// including one added later, falls to the default, whose alert can also be closed to get
// batchRequest(false).
void MainScene::batchProgressEndCallBack(ProgressResult result) {
    GameManager* game = GameManager::get();
    switch (result) {
        case PROGRESS_DONE: return animLayer_->startMainAnimation();
        case PROGRESS_FAILED_FIRST_RUN:
            return game->showAlert(systemMessage("MessageServer_Failed_FirstRun"), kFirstRunFailed, this);
        case PROGRESS_FAILED_CANNOT_RUN:
            return game->showAlert(systemMessage("MessageServer_Failed_CannotRun"), kCannotRun, this);
        default: return game->showOkCancelAlert(systemMessage("MessageServer_Failed_Retry"), kBatchFailed, this);
    }
}

void MainScene::onEvent(const Event& event) {
    const auto alert = event.intParam[0];
    // Closing matters for two tags only. With any other, such as a declined kQuit, nothing happens
    // and the title stays as it was.
    if (event.type == E_EVENT_CONFIRM_CLOSED) {
        if (alert == kBatchFailed) batchRequest(false);
        if (alert == kNoticesFailed) batchRequest(true);
    } else if (event.type == E_EVENT_CONFIRM_OK) {
        switch (alert) {
            case kBatchFailed:
            case kFirstRunFailed:
            case kCannotRun: return batchRequest(true);
            case kNoticesFailed: return noticeListRequest(true);
            case kUniqueIDFailed: return uniqueIDRequest(true);
            case kRating: return rewardRating();
            case kQuit: return GameManager::get()->finishGame();
            default: return;
        }
    }
}

// The buttons stay off from here until onMainMenuShow turns them on.
void MainScene::showMainMenu() {
    setMenuEnabled(false);
    menuLayer_->showMainMenu();
}

void MainScene::onMainMenuShow() {
    setMenuEnabled(true);
    animLayer_->onMainMenuShow();
    if (getFirstRunDone()) return;
    // Set before the branches below, so that the endless start, event popup and rating offer are
    // considered once in a launch.
    GameManager::get()->setFirstRunDone(true);

    // erase tells whether the setting was there and removes it in the same step, so a later visit
    // to the title cannot act on it again.
    if (platform().settings.erase(kEndlessSetting)) {
        stopMainAnimation();
        GameManager::get()->startScreen(SCENE_BLITZ, true);
    } else if (!showEventPopup()) {
        offerRating();
    }
}

void MainScene::stopMainAnimation() {
    animLayer_->stopMainAnimation();
}

void MainScene::setMenuEnabled(bool enabled) {
    menuLayer_->setMenuEnabled(enabled);
}

void MainScene::askToQuit() {
    GameManager::get()->showOkCancelAlert(systemMessage("MessageQuitGame"), kQuit, this);
}

// Works from the notice list on file. A missing id is read as -1 and goes through the same
// availability check. Returning false lets the caller offer a rating instead.
bool MainScene::showEventPopup() {
    Json::Value notices;
    if (!ZoFileIO::jsonValueFromJsonFile(kNoticeDir, kNoticeListFile, notices, true)) return false;
    const Json::Value& event = json::getObject(notices, "event");
    if (event.isNull()) return false;

    const int id = json::getInt(event, "id", -1);
    if (!menu::progress().isNoticeEventPopupAvailable(id)) return false;
    GameManager::get()->showNoticePopup(id, json::getString(event, "content"), json::getString(event, "link"));
    return true;
}

void MainScene::offerRating() {
    if (!menu::progress().isRequestStarRatingAvailable()) return;
    const auto popup = FiveStarPopupLayer::node();
    // The answer comes back to onEvent under kRating, as an alert's would.
    popup->Initialize(true, kRating, this);
    GameManager::get()->showPopup(this, popup, kOfferZ);
}

void MainScene::rewardRating() {
    ZoChapterWrapper& progress = menu::progress();
    progress.setRequestStarRatingTaken();
    progress.increaseCandy(kRatingRewardCandy);
    // The mark and the candy are saved together before the page opens, so both are kept if the
    // player does not return to the game.
    progress.save();

    Analytics::trackEvent("fivestar", "fivestar_ok");
    PlatformHelper::openURL(GameManager::get()->getFiveStarURL());
    GameManager::get()->showAlert(systemMessage("MessageFiveStarReceived"));
}

}  // namespace nubbo
