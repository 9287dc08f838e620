#pragma once

#include <csignal>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tools {

/// Another program, whose standard output this one reads. It ends with this object, and with this process.
/// Times are real seconds.
class ChildProcess {
public:
    static constexpr double kPatienceSeconds = 120;

    struct Options {
        /// Changes to the environment; an empty value removes the variable.
        std::map<std::string, std::string> environment;
        /// Standard error is read along with the output instead of being shown.
        bool readErrors = false;
    };

    /// The first word is the program, which is looked for on the PATH unless it has a slash.
    ChildProcess(const std::vector<std::string>& command, const Options& options);
    explicit ChildProcess(const std::vector<std::string>& command) : ChildProcess(command, {}) {}
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess();

    /// Without its line break; nothing at the end of the output, or when time runs out.
    std::optional<std::string> readLine(double seconds = kPatienceSeconds);
    /// Reads on to a line that contains the text.
    std::optional<std::string> readLineWith(std::string_view text, double seconds = kPatienceSeconds);
    /// All that has been read so far.
    const std::string& output() const { return output_; }

    /// Reads the rest of the output and gives the exit status, or 128 plus the signal that ended the program.
    /// One that outlasts the time is killed.
    int wait(double seconds = kPatienceSeconds);
    /// Signals the program, and waits.
    int stop(int signal = SIGTERM);

private:
    bool readMore(double deadline);

    int pid_ = 0;
    int pipe_ = -1;
    std::optional<int> status_;
    std::string output_;
    std::size_t nextLine_ = 0;
};

}  // namespace tools
