// What all requests share, and the two that open a launch: the id and the notices.
#include "Network/ZoNetworkManager.h"

#include <algorithm>
#include <utility>

#include "App/GameManager.h"
#include "App/Logger.h"
#include "App/PlatformHelper.h"
#include "DataModule/Files/ZoFileIO.h"
#include "DataModule/Json.h"
#include "DataModule/ZoDataManager.h"
#include "Network/Answers.h"
#include "Network/CCNetwork.h"

namespace nubbo {
namespace {

/// Codes in this range are trace points, which no caller sees.
constexpr NetworkProgressCode kLowestTraceCode = -80;
constexpr NetworkProgressCode kHighestTraceCode = -50;

/// The service's ids are 16 random bytes in hexadecimal; none it issues is longer.
constexpr std::size_t kLongestUniqueID = 32;

Ref<ZoNetworkManager> instance;

std::string serviceAddress() {
    const auto& settings = platform().settings;
    const auto setting = settings.find("service");
    std::string address = setting == settings.end() ? "" : setting->second;
    while (address.ends_with('/')) address.pop_back();
    return address;
}

/// The id keys every save and is kept by the shell as a line of text, which it may trim when it reads it back.
bool isUsableUniqueID(const std::string& id) {
    const auto printable = [](char c) { return c > ' ' && c < '\x7f'; };
    return !id.empty() && id.size() <= kLongestUniqueID && std::ranges::all_of(id, printable);
}

/// Whether the shell now gives this id back, as it will at the next launch.
bool storedByShell(const std::string& id) {
    PlatformHelper::saveUniqueID(id);
    return PlatformHelper::getUniqueID() == id;
}

}  // namespace

ZoNetworkManager::ZoNetworkManager() : baseURL_(serviceAddress()) {}

ZoNetworkManager::~ZoNetworkManager() = default;

ZoNetworkManager* ZoNetworkManager::get() {
    if (!instance) {
        instance = make<ZoNetworkManager>();
        instance->enterStage();
    }
    return instance.get();
}

void ZoNetworkManager::purge() {
    if (const Ref<ZoNetworkManager> client = std::exchange(instance, nullptr)) {
        client->allClear();
        for (; !client->answerEvents_.empty(); client->answerEvents_.pop_back()) GameManager::get()->unlockScreen();
        client->unscheduleUpdate();
        client->leaveStage();
    }
    CCNetwork::endAll();
}

void ZoNetworkManager::allClear() {
    Logger::log("ZoNetworkManager allClear");
    if (const Ref<CCNetwork> transfer = std::exchange(currentTransfer_, nullptr)) transfer->drop();
    if (std::exchange(holdsLock_, false)) GameManager::get()->unlockScreen();
    callbackSelector_ = nullptr;
    callbackTarget_ = nullptr;
    pendingPatchsets_.clear();
    pendingIndex_ = -1;
    currentPatchset_.reset();
}

std::string ZoNetworkManager::generateURL(UrlKind kind, const std::string& text, std::int16_t version) const {
    switch (kind) {
        case URL_UNIQUE_ID: return baseURL_ + "/auth/get_unique_id/";
        case URL_NOTICE_LIST: return baseURL_ + "/notice/list/";
        case URL_BATCH: return baseURL_ + "/update/batch/";
        case URL_CURRENT_COIN: return baseURL_ + "/auth/current_coin/";
        case URL_USE_COIN: return baseURL_ + "/auth/use_coin/";
        case URL_DAILY_COIN: return baseURL_ + "/auth/daily_coin/";
        case URL_PATCHSET:
            return baseURL_ + "/update/?patchset_name=" + http::encode(text) +
                   "&current_version=" + std::to_string(version);
        case URL_FILE: return baseURL_ + text;
        case URL_EVENT_SKIN: break;
    }
    return baseURL_;
}

void ZoNetworkManager::notifyCallback(NetworkProgressCode code) {
    if (code >= kLowestTraceCode && code <= kHighestTraceCode) return;
    if (callbackTarget_ && callbackSelector_) callbackSelector_(code);
}

void ZoNetworkManager::beginRequest(Ref<Object> target, ProgressSelector selector) {
    allClear();
    callbackTarget_ = std::move(target);
    callbackSelector_ = std::move(selector);
}

void ZoNetworkManager::endRequest(NetworkProgressCode code) {
    notifyCallback(code);
    allClear();
}

void ZoNetworkManager::post(UrlKind kind, Form form, AnswerHandler handler) {
    currentTransfer_ = CCNetwork::requestPost(generateURL(kind), deliveryTo(handler), std::move(form));
}

void ZoNetworkManager::fetch(const std::string& url, const std::string& path, AnswerHandler handler) {
    currentTransfer_ = path.empty() ? CCNetwork::requestGet(url, deliveryTo(handler))
                                    : CCNetwork::requestGetFile(url, deliveryTo(handler), path);
}

CCNetwork::Callback ZoNetworkManager::deliveryTo(AnswerHandler handler) {
    return [this, handler](const CCNetwork& transfer) {
        currentTransfer_ = nullptr;
        (this->*handler)(transfer);
    };
}

void ZoNetworkManager::requestUniqueID(Ref<Object> target, ProgressSelector selector, bool online) {
    beginRequest(std::move(target), std::move(selector));
    if (!online) {
        notifyCallback(NET_PROGRESS_OFFLINE);
        return notifyCallback(NET_PROGRESS_FIRST_RUN_FAILED);
    }
    notifyCallback(NET_PROGRESS_STARTED);
    post(URL_UNIQUE_ID, {{"devicehash", PlatformHelper::getDeviceHash()}}, &ZoNetworkManager::uniqueIDArrived);
}

void ZoNetworkManager::uniqueIDArrived(const CCNetwork& transfer) {
    const auto answer = parseSuccess(transfer.getResponse());
    const std::string id = answer ? json::getString(json::getObject(*answer, "success"), "id") : "";
    if (!isUsableUniqueID(id)) return endRequest(NET_PROGRESS_FIRST_RUN_FAILED);

    // The id is the key of every archive. The skins are made under it before the shell stores it, since a launch
    // that does not know it makes them again; the saves only after, since such a launch would set them aside. A
    // launch that knows it finds the saves that a kill left under no id and binds them (GameManager).
    GameManager* game = GameManager::get();
    const std::string previous = game->getUniqueID();
    game->setUniqueID(id);
    if (!ZoFileIO::copyDefaultSkin() || !ZoFileIO::copyCreditSkin()) {
        game->setUniqueID(previous);
        return endRequest(NET_PROGRESS_FIRST_RUN_FAILED);
    }
    if (!storedByShell(id)) {
        // Nothing has been saved under it: the saves stay as they are.
        game->setUniqueID(previous);
        return endRequest(NET_PROGRESS_ID_NOT_STORED);
    }
    if (ZoDataManager::exists()) ZoDataManager::get()->savePlayerDocuments();
    notifyCallback(NET_PROGRESS_DONE);
}

void ZoNetworkManager::requestNoticeList(Ref<Object> target, ProgressSelector selector, bool online) {
    beginRequest(std::move(target), std::move(selector));
    if (!online) {
        notifyCallback(NET_PROGRESS_OFFLINE);
        return notifyCallback(NET_PROGRESS_DONE);
    }
    notifyCallback(NET_PROGRESS_STARTED);
    ZoFileIO::createDirectory(kNoticeDir);
    post(URL_NOTICE_LIST, {{"language", GameManager::get()->getLanugageCodeStr()}},
         &ZoNetworkManager::noticeListArrived);
}

void ZoNetworkManager::noticeListArrived(const CCNetwork& transfer) {
    if (transfer.getResponse().empty()) return endRequest(NET_PROGRESS_EMPTY_RESPONSE);
    auto answer = parseSuccess(transfer.getResponse());
    if (!answer) return endRequest(NET_PROGRESS_INVALID_RESPONSE);

    detachNoticesFromService(*answer, baseURL_);
    const bool stored = ZoFileIO::jsonValueToJsonFile(kNoticeDir, kNoticeListFile, *answer);
    endRequest(stored ? NET_PROGRESS_DONE : NET_PROGRESS_DOWNLOAD_FAILED);
}

}  // namespace nubbo
