#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "App/Prelude.h"
#include "Architect/Event.h"
#include "Network/NetworkCodes.h"
#include "Scene/Node.h"

namespace nubbo {

class CCNetwork;
struct FormField;
struct PatchsetUpdate;

/// The folder of the notices under the writable base, and the list in it, which is plain JSON despite its ending.
inline constexpr char kNoticeDir[] = "Notice";
inline constexpr char kNoticeListFile[] = "noticeList.zoz";

/// The game's one way to its web service, whose protocol Docs/Service.md describes.
///
/// It runs one transfer at a time: a new request drops the one in flight, whose caller hears no more of it.
/// Requests for the id, the notices and content report progress codes to a selector, and hold its target for as long
/// as they may call it; without a target they run silently. Wallet and event-skin requests lock the screen and answer
/// with one event to every listener ever registered.
///
/// It is a node only for its per-frame update, and is never part of a scene.
class ZoNetworkManager : public Node, public EventDispatcher {
public:
    enum UrlKind : std::int16_t {
        URL_UNIQUE_ID = -10,
        URL_NOTICE_LIST = -11,
        URL_BATCH = -12,
        URL_CURRENT_COIN = -13,
        URL_USE_COIN = -14,
        URL_DAILY_COIN = -15,
        URL_EVENT_SKIN = -17,
        URL_PATCHSET = -20,
        URL_FILE = -21,
    };

    /// Takes the service's address from the host's setting "service". Use get().
    ZoNetworkManager();
    ~ZoNetworkManager() override;

    static ZoNetworkManager* get();
    /// Drops the request in flight and ends every transfer.
    static void purge();

    /// Obtains the install's id and re-makes the built-in skin packs under it.
    void requestUniqueID(Ref<Object> target, ProgressSelector selector, bool online);
    /// Stores the service's notices in the player's language.
    void requestNoticeList(Ref<Object> target, ProgressSelector selector, bool online);

    /// Brings the shop pack and the packs of the player's skins up to date. Offline, it only checks that the game can
    /// run with what it has.
    void requestBatch(Ref<Object> target, ProgressSelector selector, bool online);
    /// Updates the packs one after another, with one combined progress.
    void requestRelayPatchset(std::vector<std::string> names, Ref<Object> target, ProgressSelector selector);
    /// Updates one pack. Only the client itself passes `relay`, to go on under the relay's target and selector.
    void requestPatchset(const std::string& name, Ref<Object> target, ProgressSelector selector, bool relay = false);
    /// Downloads into an existing folder under the writable base. `url` is a complete address, or a path on the
    /// service, which stays good when the service moves.
    void requestFileDownload(Ref<Object> target, ProgressSelector selector, const std::string& url,
                             const std::string& dir, const std::string& file);
    /// Whether a new shop pack has been offered since the game started; the title menu then marks its shop button.
    bool hasShopNewItem() const { return hasShopNewItem_; }

    /// `type` is a CoinRequestType, and `coin` the decimal amount for the two kinds that spend. A spend may be named
    /// by `request`, and the service makes a named spend once however often it is sent.
    void requestCoinStuff(int type, EventListener* listener, const std::string& coin = {},
                          const std::string& request = {});
    /// Asks whether this install has won the skin of that pack.
    void requestEventSkinCheck(EventListener* listener, const std::string& patchsetName);

    /// Drops the current request.
    void allClear();
    bool isIdle() const { return !currentTransfer_; }

    /// `text` is the pack's name for URL_PATCHSET, and a path on the service for URL_FILE.
    std::string generateURL(UrlKind kind, const std::string& text = {}, std::int16_t version = -1) const;
    void notifyCallback(NetworkProgressCode code);

    /// Sends the queued answer of a wallet or event-skin request.
    void update(float seconds) override;

private:
    using AnswerHandler = void (ZoNetworkManager::*)(const CCNetwork&);

    // What all requests share, the id and the notices (ZoNetworkManager.cpp).
    void beginRequest(Ref<Object> target, ProgressSelector selector);
    void endRequest(NetworkProgressCode code);
    void post(UrlKind kind, std::vector<FormField> form, AnswerHandler handler);
    /// To memory, or to a file when there is a path.
    void fetch(const std::string& url, const std::string& path, AnswerHandler handler);
    std::function<void(const CCNetwork&)> deliveryTo(AnswerHandler handler);
    void uniqueIDArrived(const CCNetwork& transfer);
    void noticeListArrived(const CCNetwork& transfer);

    // Which packs are out of date (ZoNetworkManagerBatch.cpp).
    void checkContentOffline();
    void listOwnedSkins(std::string& names, std::string& versions);
    void batchArrived(const CCNetwork& transfer);

    // Fetching packs and files (ZoNetworkManagerDownloads.cpp).
    void startRelay(std::vector<std::string> names);
    bool relayGoesOn() const { return isRelay() && pendingIndex_ < std::ssize(pendingPatchsets_); }
    bool isRelay() const { return pendingIndex_ >= 0; }
    void requestNextPatchset();
    void patchsetArrived(const CCNetwork& transfer);
    void contentsNetworkRequest();
    void contentsArrived(const CCNetwork& transfer);
    void finishPatchset();
    void fileArrived(const CCNetwork& transfer);

    // Requests that answer with an event (ZoNetworkManagerWallet.cpp).
    void postLocked(UrlKind kind, std::vector<FormField> form, const char* messageKey, AnswerHandler handler);
    void coinStuffArrived(const CCNetwork& transfer);
    void eventSkinCheckArrived(const CCNetwork& transfer);
    void queueAnswer(Event answer);

    std::string baseURL_;
    Ref<CCNetwork> currentTransfer_;
    Ref<Object> callbackTarget_;
    ProgressSelector callbackSelector_;

    std::vector<std::string> pendingPatchsets_;
    /// The next of them to update; -1 outside a relay.
    int pendingIndex_ = -1;
    /// The pack being fetched, if any.
    std::unique_ptr<PatchsetUpdate> currentPatchset_;
    bool hasShopNewItem_ = false;

    int coinRequestType_ = 0;
    /// The request in flight holds one count of the lock screen; so does each queued answer.
    bool holdsLock_ = false;
    std::vector<Event> answerEvents_;
};

}  // namespace nubbo
