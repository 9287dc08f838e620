#pragma once

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace service {
class Listener;
}

namespace nubbo {

/// A server that answers each path with whatever a test tells it to, and 404 otherwise.
class HostileServer {
public:
    enum class Manner {
        Whole,
        /// Promises more than the body, and hangs up.
        CutOff,
        /// Says nothing until release().
        Stall,
        /// The body is the address to go to.
        Redirect,
    };

    HostileServer();
    ~HostileServer();

    const std::string& address() const;
    void answer(const std::string& path, const std::string& body, Manner manner = Manner::Whole);
    void release();

    /// Each as its target, followed by " name=value" for every form field.
    std::vector<std::string> requests() const;

private:
    struct Answer {
        std::string body;
        Manner manner;
    };

    mutable std::mutex mutex_;
    std::map<std::string, Answer> answers_;
    std::vector<std::string> requests_;
    std::atomic<bool> released_ = false;
    std::unique_ptr<service::Listener> listener_;
};

}  // namespace nubbo
