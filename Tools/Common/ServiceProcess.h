#pragma once

#include <sys/types.h>

#include <csignal>
#include <string>
#include <vector>

namespace tools {

/// This build's nubbo-service as a child process, on a free loopback port. It ends with this object, and also with
/// the thread that started it, however that ends.
class ServiceProcess {
public:
    /// Returns once the service listens, and throws if it does not. `options` are such as {"--packs", folder}.
    explicit ServiceProcess(const std::string& databaseFile, std::vector<std::string> options = {});
    ~ServiceProcess() { stop(); }
    ServiceProcess(const ServiceProcess&) = delete;
    ServiceProcess& operator=(const ServiceProcess&) = delete;

    const std::string& address() const { return address_; }

    /// Signals the service and waits for it. True when it ended in order.
    bool stop(int signal = SIGTERM);

private:
    pid_t child_ = 0;
    std::string address_;
};

}  // namespace tools
