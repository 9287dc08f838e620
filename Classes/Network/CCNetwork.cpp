/*
 * Runs each transfer on a worker thread and completes it on the thread that calls update. start
 * lists the transfer and launches the worker, run does the network work and sets doneFlag_ last,
 * and update then joins the worker, settles the file and calls back. No lock guards the result: it
 * passes from one thread to the other through that flag. The list's reference keeps a transfer
 * alive even when its caller keeps none.
 */
#include "Network/CCNetwork.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <system_error>
#include <utility>
#include <vector>

#include "App/Logger.h"
#include "Core/BackgroundWork.h"
#include "Core/Platform.h"
#include "DataModule/Files/AtomicFile.h"

namespace nubbo {
namespace {

constexpr long kDefaultStallSeconds = 20;
/// Far more than any answer of the service; an endless one fails before memory runs out.
constexpr std::size_t kLargestAnswerBytes = std::size_t{8} << 20;

/// Every transfer from its start to its completion, dropped ones included.
std::vector<Ref<CCNetwork>>& transfersUnderWay() {
    static std::vector<Ref<CCNetwork>> transfers;
    return transfers;
}

// A setting that is absent, not a number, zero or negative gives the default: "45" yields 45,
// "abc" and "-5" yield 20.
long stallSeconds() {
    const auto& settings = platform().settings;
    const auto setting = settings.find("stallSeconds");
    const long seconds = setting == settings.end() ? 0 : std::atol(setting->second.c_str());
    return seconds > 0 ? seconds : kDefaultStallSeconds;
}

/// A dropped transfer may still be writing when the next one starts for the same file.
std::string newPartPath(const std::string& destPath) {
    static unsigned serial = 0;
    return destPath.empty() ? "" : destPath + ".part" + std::to_string(++serial);
}

}  // namespace

Ref<CCNetwork> CCNetwork::requestGet(std::string url, Callback callback) {
    return start({std::move(url)}, {}, std::move(callback));
}

// The path is what makes run write to a file; with an empty one the answer would be kept as text.
Ref<CCNetwork> CCNetwork::requestGetFile(std::string url, Callback callback, std::string path) {
    return start({std::move(url)}, std::move(path), std::move(callback));
}

Ref<CCNetwork> CCNetwork::requestPost(std::string url, Callback callback, Form form) {
    return start({std::move(url), std::move(form)}, {}, std::move(callback));
}

void CCNetwork::endAll() {
    // Emptying the list first leaves the local copy as the owner. All transfers are told to abort
    // before the first join, so they wind down together. The flag is set here directly because
    // drop spares a POST. The library may be freed only after the last join.
    const std::vector<Ref<CCNetwork>> transfers = std::exchange(transfersUnderWay(), {});
    for (const Ref<CCNetwork>& transfer : transfers) transfer->aborted_ = true;
    for (const Ref<CCNetwork>& transfer : transfers) {
        transfer->drop();
        transfer->runCallback();
    }
    http::cleanUp();
}

CCNetwork::CCNetwork(http::Request request, std::string destPath, Callback callback)
    : request_(std::move(request)),
      destPath_(std::move(destPath)),
      partPath_(newPartPath(destPath_)),
      callback_(std::move(callback)) {}

CCNetwork::~CCNetwork() {
    // Only a process that exits in the middle of a game gets here with its worker running.
    aborted_ = true;
    // Destroying a thread that is still joinable would terminate the process.
    if (workerThread_.joinable()) workerThread_.join();
}

void CCNetwork::drop() {
    // The transfer stays listed, and a later update still joins its worker and removes the part
    // file.
    callback_ = nullptr;
    // A POST runs to its end, so that whether the service acts on it does not depend on timing.
    if (!request_.form) aborted_ = true;
}

void CCNetwork::update(float) {
    if (!doneFlag_.load(std::memory_order_acquire)) return;
    // The list may hold the last reference, and runCallback still needs this object after the
    // erase.
    keepUntilFrameEnd(this);
    std::erase(transfersUnderWay(), this);
    runCallback();
}

Ref<CCNetwork> CCNetwork::start(http::Request request, std::string destPath, Callback callback) {
    // Done here, before the worker exists, as the library's global set-up must not race with a
    // transfer.
    http::initialise();
    request.stallSeconds = stallSeconds();
    request.logsSuccess = Logger::isDebugging();
    auto transfer = make<CCNetwork>(std::move(request), std::move(destPath), std::move(callback));
    transfersUnderWay().push_back(transfer);
    transfer->enterStage();
    transfer->scheduleUpdate();

    try {
        // The plain pointer is enough, because the transfer leaves the list only on its way to the
        // join.
        transfer->workerThread_ = std::thread([self = transfer.get(), work = BackgroundWork()]() mutable {
            self->run();
            work.finish();
        });
    } catch (const std::system_error&) {
        // With succeeded_ still false, the next update reports a failure, so the callback does not
        // run before start has returned.
        transfer->doneFlag_ = true;
    }
    return transfer;
}

void CCNetwork::run() {
    succeeded_ = destPath_.empty() ? receiveText() : receiveFile();
    doneFlag_.store(true, std::memory_order_release);
}

bool CCNetwork::receiveText() {
    std::string text;
    // The size is tested after appending: exactly 8 MiB passes, one byte more ends the transfer.
    const auto append = [&](std::string_view bytes) { return text.append(bytes).size() <= kLargestAnswerBytes; };
    if (!http::perform(request_, append, aborted_)) return false;
    responseText_ = std::move(text);
    return true;
}

bool CCNetwork::receiveFile() {
    std::ofstream file(partPath_, std::ios::binary);
    const auto write = [&](std::string_view bytes) { return file.write(bytes.data(), std::ssize(bytes)).good(); };
    if (!file || !http::perform(request_, write, aborted_)) return false;
    // Buffered bytes may fail to reach the disk only now, so the state is read after closing.
    file.close();
    return file.good();
}

void CCNetwork::runCallback() {
    if (workerThread_.joinable()) workerThread_.join();
    unscheduleUpdate();
    leaveStage();

    const Callback callback = std::exchange(callback_, nullptr);
    if (!destPath_.empty()) {
        // A dropped download counts as failed even if it is complete, and a failed replacement is
        // known before the callback looks at succeeded().
        succeeded_ = succeeded_ && callback && replaceFile(partPath_, destPath_);
        if (!succeeded_) std::remove(partPath_.c_str());
    }
    if (callback) callback(*this);
}

}  // namespace nubbo
