#include "Common/ServiceProcess.h"

#include <stdexcept>

#include "Common/ProjectPaths.h"

namespace tools {
namespace {

std::vector<std::string> serviceCommand(const std::string& databaseFile, std::vector<std::string> options) {
    options.insert(options.begin(), {programPath("nubbo-service"), "--db", databaseFile, "--port", "0"});
    return options;
}

}  // namespace

ServiceProcess::ServiceProcess(const std::string& databaseFile, std::vector<std::string> options)
    : process_(serviceCommand(databaseFile, std::move(options))), address_(process_.readLine().value_or("")) {
    if (address_.empty()) throw std::runtime_error(programPath("nubbo-service") + " did not start");
}

}  // namespace tools
