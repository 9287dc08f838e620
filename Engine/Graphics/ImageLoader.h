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
#include "Graphics/PixelPacking.h"

namespace engine {

/// Decodes pictures and prepares them for the device on a few threads of its own, and hands them back in order on the
/// drawing thread.
class ImageLoader {
public:
    /// A boss asks for a dozen sheets at once, the largest of which take a tenth of a second each to decode; with three
    /// threads the last large one waited for a free thread behind the others.
    static constexpr unsigned kMostThreads = 4;

    ImageLoader();
    /// Runs on the loader thread, so it must hold no counted object.
    using Decode = std::function<PreparedPixels()>;
    /// Never leaves the drawing thread.
    using Receive = std::function<void(const PreparedPixels&)>;
    using Result = std::shared_future<PreparedPixels>;

    /// Waits for the pictures in hand and drops the rest.
    ~ImageLoader();

    void request(Decode decode, Receive receive);
    /// Decodes in the same queue without a delivery: the caller takes the result when it needs it.
    Result decodeAhead(Decode decode);
    /// The next delivery that is ready and was requested before the last call of admitRequests, or an empty function.
    std::function<void()> takeDelivery();
    void admitRequests() { admitted_ = requests_.size(); }

private:
    struct Job {
        std::packaged_task<PreparedPixels()> decode;
        BackgroundWork work;
    };
    struct Request {
        Result image;
        Receive receive;
    };

    void queue(Job job);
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
