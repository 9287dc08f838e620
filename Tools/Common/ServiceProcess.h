#pragma once

#include <csignal>
#include <string>
#include <vector>

#include "Common/ChildProcess.h"

namespace tools {

/// This build's nubbo-service as a child process, on a free loopback port. It ends with this object, and also with
/// the thread that started it, however that ends.
class ServiceProcess {
public:
    /// Returns once the service listens, and throws if it does not. `options` are such as {"--packs", folder}.
    explicit ServiceProcess(const std::string& databaseFile, std::vector<std::string> options = {});

    const std::string& address() const { return address_; }

    /// Signals the service and waits for it. True when it ended in order.
    bool stop(int signal = SIGTERM) { return process_.stop(signal) == 0; }

private:
    ChildProcess process_;
    std::string address_;
};

}  // namespace tools
