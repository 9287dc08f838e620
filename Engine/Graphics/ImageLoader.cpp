/*
 * Worker threads take jobs from one queue in run, and each outcome travels back through a shared
 * future. The mutex guards jobs_ and stopping_; requests_ and admitted_ are touched without it, so
 * request, admitRequests and takeDelivery must stay on one thread. Pictures are delivered in the
 * order of their requests, whichever decode finishes first.
 */
#include "Graphics/ImageLoader.h"

#include <algorithm>
#include <chrono>

namespace engine {

ImageLoader::ImageLoader() {
    // One core is left to the drawing thread, which uploads what has been decoded.
    const unsigned cores = std::thread::hardware_concurrency();
    const unsigned count = std::clamp(cores > 1 ? cores - 1 : 1, 1u, kMostThreads);
    for (unsigned i = 0; i < count; ++i) threads_.emplace_back(&ImageLoader::run, this);
}

ImageLoader::~ImageLoader() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    for (std::thread& thread : threads_) thread.join();
}

void ImageLoader::request(Decode decode, Receive receive) {
    Job job{decltype(Job::decode)(std::move(decode)), {}};
    // The future must be taken before the job is moved into the queue, which leaves job.decode
    // without a task.
    requests_.push_back({job.decode.get_future(), std::move(receive)});
    queue(std::move(job));
}

ImageLoader::Result ImageLoader::decodeAhead(Decode decode) {
    Job job{decltype(Job::decode)(std::move(decode)), {}};
    Result result = job.decode.get_future();
    queue(std::move(job));
    return result;
}

void ImageLoader::queue(Job job) {
    const std::lock_guard lock(mutex_);
    jobs_.push_back(std::move(job));
    changed_.notify_one();
}

std::function<void()> ImageLoader::takeDelivery() {
    if (admitted_ == 0 || requests_.front().image.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        return {};
    // The request is moved out and popped before its receiver runs, so the receiver may ask for
    // more pictures or destroy the loader.
    auto delivery = [request = std::move(requests_.front())] { request.receive(request.image.get()); };
    requests_.pop_front();
    --admitted_;
    return delivery;
}

void ImageLoader::run() {
    while (auto job = awaitJob()) job->decode();
}

std::optional<ImageLoader::Job> ImageLoader::awaitJob() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
    if (stopping_) return std::nullopt;
    Job job = std::move(jobs_.front());
    jobs_.pop_front();
    return job;
}

}  // namespace engine
