/*
 * Starts a program with fork and exec, and gathers what it writes to a pipe in one growing buffer.
 * Line reads and the final wait both fill that buffer through readMore(). Deadlines are points on
 * the steady clock, so nested calls share one time limit. The exit status is collected once and
 * kept; after that, no more signals are sent.
 */
#include "Common/ChildProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <system_error>
#include <thread>
#include <utility>

namespace tools {
namespace {

constexpr int kNotStarted = 127;
constexpr int kSignalled = 128;
constexpr std::size_t kReadSize = 4096;

double now() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

std::vector<std::string> changedEnvironment(const std::map<std::string, std::string>& changes) {
    std::vector<std::string> entries;
    for (char** entry = environ; *entry; ++entry) {
        const std::string text = *entry;
        if (!changes.contains(text.substr(0, text.find('=')))) entries.push_back(text);
    }
    for (const auto& [name, value] : changes) {
        if (!value.empty()) entries.push_back(name + "=" + value);
    }
    return entries;
}

std::vector<char*> pointersTo(const std::vector<std::string>& words) {
    std::vector<char*> pointers;
    for (const std::string& word : words) pointers.push_back(const_cast<char*>(word.c_str()));
    pointers.push_back(nullptr);
    return pointers;
}

}  // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& command, const Options& options) {
    // The child of a process with threads must not allocate, so everything is made beforehand.
    const std::vector<std::string> environment = changedEnvironment(options.environment);
    const std::vector<char*> arguments = pointersTo(command);
    const std::vector<char*> variables = pointersTo(environment);

    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0 || (pid_ = fork()) < 0) {
        throw std::system_error(errno, std::generic_category(), "cannot start " + command.front());
    }
    if (pid_ == 0) {
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        // The copies that dup2 makes lack the close-on-exec flag, so they survive the exec while
        // the original ends close.
        dup2(ends[1], STDOUT_FILENO);
        if (options.readErrors) dup2(ends[1], STDERR_FILENO);
        execvpe(arguments.front(), arguments.data(), variables.data());
        _exit(kNotStarted);
    }
    // If this end stayed open here, reading would never come to the end of the output.
    close(ends[1]);
    pipe_ = ends[0];
}

ChildProcess::~ChildProcess() {
    stop();
    close(pipe_);
}

// False means that time ran out, the output ended or the read failed. Past the deadline the poll
// waits 0 ms, so data already in the pipe is still taken.
bool ChildProcess::readMore(double deadline) {
    pollfd readable{pipe_, POLLIN};
    if (poll(&readable, 1, static_cast<int>(std::max(0.0, deadline - now()) * 1000)) <= 0) return false;
    std::array<char, kReadSize> buffer;
    const ssize_t count = read(pipe_, buffer.data(), buffer.size());
    if (count > 0) output_.append(buffer.data(), static_cast<std::size_t>(count));
    return count > 0;
}

std::optional<std::string> ChildProcess::readLine(double seconds) {
    const double deadline = now() + seconds;
    std::size_t end;
    while ((end = output_.find('\n', nextLine_)) == std::string::npos) {
        if (!readMore(deadline)) return std::nullopt;
    }
    // Take "ab" and "cd", each with a line break: the first call finds end 2 and moves nextLine_
    // to 3, the second finds end 5 and returns the two characters from 3.
    const std::size_t start = std::exchange(nextLine_, end + 1);
    return output_.substr(start, end - start);
}

std::optional<std::string> ChildProcess::readLineWith(std::string_view text, double seconds) {
    const double deadline = now() + seconds;
    std::optional<std::string> line;
    do {
        line = readLine(deadline - now());
    } while (line && line->find(text) == std::string::npos);
    return line;
}

int ChildProcess::wait(double seconds) {
    if (status_) return *status_;
    const double deadline = now() + seconds;
    // Reading on keeps a full pipe from blocking the program, and the clock check ends the loop
    // for one that writes without pause.
    while (now() < deadline && readMore(deadline)) {
    }
    int status = 0;
    while (waitpid(pid_, &status, WNOHANG) == 0) {
        if (now() > deadline) kill(pid_, SIGKILL);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    status_ = WIFEXITED(status) ? WEXITSTATUS(status) : kSignalled + WTERMSIG(status);
    return *status_;
}

int ChildProcess::stop(int signal) {
    // While there is no status the process has not been reaped, so its number cannot have passed
    // to another.
    if (!status_) kill(pid_, signal);
    return wait();
}

}  // namespace tools
