#pragma once

#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace service {

/// An HTTP server that answers on threads of its own from construction to destruction.
/// Requests under way are finished before it goes.
class Listener {
public:
    /// Port 0 takes a free one. Throws when it cannot listen there.
    Listener(const std::string& host, int port, const std::function<void(httplib::Server&)>& addRoutes);
    ~Listener();

    /// Such as "http://127.0.0.1:41234".
    const std::string& address() const { return address_; }

private:
    std::unique_ptr<httplib::Server> server_;
    std::string address_;
    std::thread thread_;
};

}  // namespace service
