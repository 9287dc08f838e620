// The numbers through which the web-service client talks to the screens.
#pragma once

#include <functional>

namespace nubbo {

/// One of the values below, or a fraction above 0 and up to 1: how much of a download is done.
using NetworkProgressCode = float;

/// Receives a request's codes. It should only record them and act in a later frame: the client drops its request
/// right after a final code, so a request started from inside the call would be dropped as well.
using ProgressSelector = std::function<void(NetworkProgressCode)>;

// On the way.
inline constexpr NetworkProgressCode NET_PROGRESS_STARTED = -10;
inline constexpr NetworkProgressCode NET_PROGRESS_OFFLINE = -10.1f;
inline constexpr NetworkProgressCode NET_PROGRESS_UPDATE_NEEDED = -13;
inline constexpr NetworkProgressCode NET_PROGRESS_SHOP_INCOMPLETE = -90.1f;
inline constexpr NetworkProgressCode NET_PROGRESS_SKIN_SKIPPED = -90.3f;
inline constexpr NetworkProgressCode NET_PROGRESS_ITEM_DEFS_FAILED = -90.4f;
inline constexpr NetworkProgressCode NET_PROGRESS_DOWNLOAD_START = 0;
inline constexpr NetworkProgressCode NET_PROGRESS_PATCHSET_DONE = 1;

// Final.
inline constexpr NetworkProgressCode NET_PROGRESS_DONE = 2;
inline constexpr NetworkProgressCode NET_PROGRESS_CANNOT_RUN = -12;
inline constexpr NetworkProgressCode NET_PROGRESS_FIRST_RUN_FAILED = -15;
/// The service issued an id, but the shell could not store it; nothing has been keyed by it.
inline constexpr NetworkProgressCode NET_PROGRESS_ID_NOT_STORED = -16;
inline constexpr NetworkProgressCode NET_PROGRESS_BATCH_EMPTY = -105;
inline constexpr NetworkProgressCode NET_PROGRESS_BATCH_INVALID = -106;
inline constexpr NetworkProgressCode NET_PROGRESS_EMPTY_RESPONSE = -107;
inline constexpr NetworkProgressCode NET_PROGRESS_INVALID_RESPONSE = -108;
inline constexpr NetworkProgressCode NET_PROGRESS_DOWNLOAD_FAILED = -109;

/// The kinds of wallet request. The answer's event carries the kind in intParam[0].
enum CoinRequestType : int {
    COIN_REQUEST_BALANCE = 98161,
    COIN_REQUEST_SPEND = 98162,
    COIN_REQUEST_UNLOCK = 98163,
    COIN_REQUEST_DAILY = 98164,
};

}  // namespace nubbo
