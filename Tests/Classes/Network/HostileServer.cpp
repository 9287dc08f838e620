#include "Classes/Network/HostileServer.h"

#include <httplib.h>

#include "Listener.h"

// The server library is the system's, built without ThreadSanitizer, which therefore misses how that library's
// threads share what the first request builds (its static regular expressions). Only reports with a frame in that
// library are passed over: the game's transfers never run through it.
extern "C" __attribute__((visibility("default"))) const char* __tsan_default_suppressions() {
    return "race:libcpp-httplib.so\n";
}

namespace nubbo {

HostileServer::HostileServer() {
    const auto handler = [this](const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(mutex_);
        std::string& record = requests_.emplace_back(request.target);
        for (const auto& [name, field] : request.files) record += " " + name + "=" + field.content;
        if (!answers_.contains(request.path)) {
            response.status = 404;
            return;
        }
        const Answer answer = answers_[request.path];
        lock.unlock();

        if (answer.manner == Manner::Stall) released_.wait(false);
        if (answer.manner == Manner::Redirect) return response.set_redirect(answer.body);
        if (answer.manner != Manner::CutOff) return response.set_content(answer.body, "text/plain");
        response.set_content_provider(answer.body.size() + 1, "text/plain",
                                      [answer](size_t, size_t, httplib::DataSink& sink) {
                                          sink.write(answer.body.data(), answer.body.size());
                                          return false;
                                      });
    };
    listener_ = std::make_unique<service::Listener>(
        "127.0.0.1", 0, [&](httplib::Server& server) { server.Get(".*", handler).Post(".*", handler); });
}

HostileServer::~HostileServer() {
    release();
}

const std::string& HostileServer::address() const {
    return listener_->address();
}

void HostileServer::answer(const std::string& path, const std::string& body, Manner manner) {
    const std::lock_guard lock(mutex_);
    answers_[path] = {body, manner};
}

void HostileServer::release() {
    released_ = true;
    released_.notify_all();
}

std::vector<std::string> HostileServer::requests() const {
    const std::lock_guard lock(mutex_);
    return requests_;
}

}  // namespace nubbo
