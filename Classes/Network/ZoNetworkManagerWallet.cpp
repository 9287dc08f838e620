// The requests that lock the screen and answer with an event: the coin wallet and the event-skin check.
#include <algorithm>
#include <utility>

#include "App/GameManager.h"
#include "App/Logger.h"
#include "DataModule/Json.h"
#include "Network/Answers.h"
#include "Network/CCNetwork.h"
#include "Network/ZoNetworkManager.h"

namespace nubbo {
namespace {

struct CoinRequest {
    int type;
    ZoNetworkManager::UrlKind address;
    const char* lockMessageKey;
};

constexpr CoinRequest kCoinRequests[] = {
    {COIN_REQUEST_BALANCE, ZoNetworkManager::URL_CURRENT_COIN, "MessageServer_GetCoinIng"},
    {COIN_REQUEST_SPEND, ZoNetworkManager::URL_USE_COIN, "MessageServer_UseCoinIng"},
    {COIN_REQUEST_UNLOCK, ZoNetworkManager::URL_USE_COIN, "MessageServer_UseCoinIngUnlock"},
    {COIN_REQUEST_DAILY, ZoNetworkManager::URL_DAILY_COIN, "MessageServer_DailyCoinIng"},
};

/// Both are empty when the service did not say, or did not answer at all.
struct ServiceError {
    std::string type;
    std::string message;
};

ServiceError readError(const std::string& response) {
    const Json::Value answer = json::parse(response).value_or(Json::Value());
    const Json::Value& error = json::getObject(answer, "error");
    return {json::getString(error, "type"), json::getString(error, "msg")};
}

}  // namespace

void ZoNetworkManager::requestCoinStuff(int type, EventListener* listener, const std::string& coin,
                                        const std::string& request) {
    allClear();
    addListener(listener);
    const auto* kind = std::ranges::find(kCoinRequests, type, &CoinRequest::type);
    if (kind == std::end(kCoinRequests)) return;

    Form form{{"id", GameManager::get()->getUniqueID()}};
    if (kind->address == URL_USE_COIN) form.push_back({"coin", coin});
    if (kind->address == URL_USE_COIN && !request.empty()) form.push_back({"request", request});
    coinRequestType_ = type;
    postLocked(kind->address, std::move(form), kind->lockMessageKey, &ZoNetworkManager::coinStuffArrived);
}

void ZoNetworkManager::requestEventSkinCheck(EventListener* listener, const std::string& patchsetName) {
    allClear();
    addListener(listener);
    postLocked(URL_EVENT_SKIN, {{"id", GameManager::get()->getUniqueID()}, {"patchset_name", patchsetName}},
               "MessageServer_EventSkinCheck", &ZoNetworkManager::eventSkinCheckArrived);
}

void ZoNetworkManager::postLocked(UrlKind kind, Form form, const char* messageKey, AnswerHandler handler) {
    // Scheduled before the transfer, this update runs before it too: the event follows the answer by a frame.
    scheduleUpdate();
    GameManager* game = GameManager::get();
    game->lockScreen(game->getSystemMessage(messageKey));
    holdsLock_ = true;
    post(kind, std::move(form), handler);
}

void ZoNetworkManager::coinStuffArrived(const CCNetwork& transfer) {
    Event event(this, E_EVENT_COIN_FAILED);
    event.intParam[0] = coinRequestType_;
    if (const auto answer = parseSuccess(transfer.getResponse())) {
        if (const auto balance = json::toInt(json::member(json::getObject(*answer, "success"), "coin"))) {
            event.type = E_EVENT_COIN_SUCCESS;
            event.intParam[1] = *balance;
        }
    } else {
        const ServiceError error = readError(transfer.getResponse());
        if (error.type == "NotEnoughCoinError") event.type = E_EVENT_COIN_NOT_ENOUGH;
        if (error.type == "AlreadyGivenError") event.type = E_EVENT_COIN_ALREADY_GIVEN;
        event.strParam[0] = error.message;
    }
    queueAnswer(std::move(event));
}

void ZoNetworkManager::eventSkinCheckArrived(const CCNetwork& transfer) {
    Event event(this, E_EVENT_EVENTSKIN_WON);
    if (!parseSuccess(transfer.getResponse())) {
        const ServiceError error = readError(transfer.getResponse());
        event.type = error.type == "EventDoNotWinError" ? E_EVENT_EVENTSKIN_NOT_WON : E_EVENT_EVENTSKIN_FAILED;
        event.strParam[0] = error.message;
    }
    queueAnswer(std::move(event));
}

void ZoNetworkManager::queueAnswer(Event answer) {
    // The lock passes to the answer, which no later request can drop.
    holdsLock_ = false;
    answerEvents_.push_back(std::move(answer));
}

void ZoNetworkManager::update(float) {
    // A listener may well ask again from inside its onEvent, so everything is settled before it is called.
    const std::vector<Event> answers = std::exchange(answerEvents_, {});
    if (!holdsLock_) unscheduleUpdate();
    for (const Event& answer : answers) {
        GameManager::get()->unlockScreen();
        Logger::log("ZoNetworkManager sendEvent", static_cast<int>(answer.type));
        sendEvent(answer);
    }
}

}  // namespace nubbo
