#include "Common/ServiceProcess.h"

#include <algorithm>
#include <stdexcept>

#include "Common/ProjectPaths.h"

namespace tools {
namespace {

// A service of another build (a sanitizer's, say) would look for the content beside its own program, where nothing
// is baked: unless told otherwise, it serves what the project baked.
void serveBakedContent(std::vector<std::string>& options) {
    const auto given = [&](const char* option) { return std::ranges::find(options, option) != options.end(); };
    if (!given("--packs")) options.insert(options.end(), {"--packs", packsDir()});
    if (!given("--notices")) options.insert(options.end(), {"--notices", noticesDir()});
}

std::vector<std::string> serviceCommand(const std::string& databaseFile, std::vector<std::string> options) {
    serveBakedContent(options);
    // A free port, unless a service that comes back is to be found where it was.
    if (std::ranges::find(options, "--port") == options.end()) options.insert(options.end(), {"--port", "0"});
    options.insert(options.begin(), {programPath("nubbo-service"), "--db", databaseFile});
    return options;
}

}  // namespace

ServiceProcess::ServiceProcess(const std::string& databaseFile, std::vector<std::string> options)
    : process_(serviceCommand(databaseFile, std::move(options))), address_(process_.readLine().value_or("")) {
    if (address_.empty()) throw std::runtime_error(programPath("nubbo-service") + " did not start");
}

}  // namespace tools
