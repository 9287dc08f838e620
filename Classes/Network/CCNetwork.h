#pragma once

#include <atomic>
#include <functional>
#include <string>
#include <thread>

#include "App/Prelude.h"
#include "Network/Http.h"
#include "Scene/Node.h"

namespace nubbo {

/// One HTTP transfer. A worker thread does the network work; a later frame runs the callback, exactly once, whether
/// the transfer succeeded or not, and also when no worker could be started. Until then the transfer keeps itself alive.
///
/// It is a node only for its per-frame update, and is never part of a scene.
class CCNetwork : public Node {
public:
    using Callback = std::function<void(const CCNetwork&)>;

    static Ref<CCNetwork> requestGet(std::string url, Callback callback);
    /// The file at the full `path` is replaced only by a complete download.
    static Ref<CCNetwork> requestGetFile(std::string url, Callback callback, std::string path);
    static Ref<CCNetwork> requestPost(std::string url, Callback callback, Form form);

    /// Aborts every transfer without a callback, and frees the HTTP library until the next one starts.
    static void endAll();

    /// Use the functions above.
    CCNetwork(http::Request request, std::string destPath, Callback callback);
    ~CCNetwork() override;

    /// The callback will not run, and no file will be replaced. Does not wait for the worker.
    void drop();

    bool succeeded() const { return succeeded_; }
    /// The answer's body. Empty after a failure, and for a transfer to a file.
    const std::string& getResponse() const { return responseText_; }

    void update(float seconds) override;

private:
    static Ref<CCNetwork> start(http::Request request, std::string destPath, Callback callback);

    void run();
    bool receiveText();
    bool receiveFile();
    void runCallback();

    const http::Request request_;
    const std::string destPath_;
    /// Where the download lies until it is complete.
    const std::string partPath_;
    Callback callback_;
    std::thread workerThread_;

    // The worker's alone until it sets the done flag.
    std::string responseText_;
    bool succeeded_ = false;

    std::atomic<bool> doneFlag_ = false;
    std::atomic<bool> aborted_ = false;
};

}  // namespace nubbo
