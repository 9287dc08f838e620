#include "Common/ServiceProcess.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <stdexcept>
#include <utility>

#include "Common/ProjectPaths.h"

namespace tools {
namespace {

std::string readLine(int descriptor) {
    std::string line;
    for (char letter = 0; TEMP_FAILURE_RETRY(read(descriptor, &letter, 1)) == 1 && letter != '\n';) line += letter;
    return line;
}

}  // namespace

ServiceProcess::ServiceProcess(const std::string& databaseFile, std::vector<std::string> options) {
    const std::string program = programPath("nubbo-service");
    options.insert(options.begin(), {program, "--db", databaseFile, "--port", "0"});
    std::vector<char*> arguments;
    for (std::string& option : options) arguments.push_back(option.data());
    arguments.push_back(nullptr);

    std::array<int, 2> output{};
    if (pipe2(output.data(), O_CLOEXEC) != 0) throw std::runtime_error("cannot make a pipe for " + program);
    child_ = fork();
    if (child_ == 0) {
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        dup2(output[1], STDOUT_FILENO);
        execv(program.c_str(), arguments.data());
        _exit(1);
    }
    close(output[1]);
    address_ = readLine(output[0]);
    close(output[0]);
    if (address_.empty()) {
        stop();
        throw std::runtime_error(program + " did not start");
    }
}

bool ServiceProcess::stop(int signal) {
    const pid_t child = std::exchange(child_, 0);
    if (child <= 0) return false;
    kill(child, signal);
    int status = 0;
    return TEMP_FAILURE_RETRY(waitpid(child, &status, 0)) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace tools
