#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "Core/BackgroundWork.h"
#include "Graphics/Image.h"

namespace engine {

/// Decodes pictures on a few threads of its own, and hands them back in order on the drawing thread.
class ImageLoader {
public:
    /// A stage asks for a dozen sheets at once, the largest of which take a tenth of a second each to decode.
    static constexpr unsigned kMostThreads = 3;

    ImageLoader();
    /// Runs on the loader thread, so it must hold no counted object.
    using Decode = std::function<std::optional<Image>()>;
    /// Never leaves the drawing thread.
    using Receive = std::function<void(const std::optional<Image>&)>;

    /// Waits for the pictures in hand and drops the rest.
    ~ImageLoader();

    void request(Decode decode, Receive receive);
    /// The next delivery that is ready and was requested before the last call of admitRequests, or an empty function.
    std::function<void()> takeDelivery();
    void admitRequests() { admitted_ = requests_.size(); }

private:
    struct Job {
        std::packaged_task<std::optional<Image>()> decode;
        BackgroundWork work;
    };
    struct Request {
        std::shared_future<std::optional<Image>> image;
        Receive receive;
    };

    void run();
    std::optional<Job> awaitJob();

    std::deque<Request> requests_;
    std::size_t admitted_ = 0;

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Job> jobs_;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

}  // namespace engine
