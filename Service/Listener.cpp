#include "Listener.h"

#include <httplib.h>
#include <sys/socket.h>

#include <cstdio>
#include <stdexcept>

namespace service {
namespace {

constexpr std::size_t kLargestRequestBytes = 64 * 1024;
/// A silent connection takes up a thread, and delays the end of the service, for this long.
constexpr int kSilenceSeconds = 2;
constexpr int kInternalError = 500;

/// The details are for the operator: they may name files, which the client should not learn.
void reportFailure(const httplib::Request&, httplib::Response& response, std::exception_ptr failure) {
    response.status = kInternalError;
    try {
        std::rethrow_exception(std::move(failure));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "nubbo-service: %s\n", error.what());
    }
}

}  // namespace

Listener::Listener(const std::string& host, int port, const std::function<void(httplib::Server&)>& addRoutes)
    : server_(std::make_unique<httplib::Server>()) {
    server_->set_payload_max_length(kLargestRequestBytes);
    server_->set_keep_alive_max_count(1);
    server_->set_keep_alive_timeout(kSilenceSeconds);
    server_->set_tcp_nodelay(true);
    server_->set_exception_handler(reportFailure);
    addRoutes(*server_);

    // The library's own options would let a second service share the port unnoticed.
    const auto listening = std::make_shared<int>(-1);
    server_->set_socket_options([listening](int socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        *listening = socket;
    });
    const int bound = port == 0 ? server_->bind_to_any_port(host) : server_->bind_to_port(host, port) ? port : -1;
    // The library queues only five connections; a burst of clients would wait for their retries.
    if (bound < 0 || listen(*listening, SOMAXCONN) != 0) {
        throw std::runtime_error("cannot listen on " + host + ", port " + std::to_string(port));
    }
    const bool ipv6 = host.find(':') != std::string::npos;
    address_ = "http://" + (ipv6 ? '[' + host + ']' : host) + ':' + std::to_string(bound);

    thread_ = std::thread([this] { server_->listen_after_bind(); });
    // A server that is not running yet would ignore being stopped.
    while (!server_->is_running()) std::this_thread::yield();
}

Listener::~Listener() {
    server_->stop();
    thread_.join();
}

}  // namespace service
