#pragma once

#include <functional>
#include <set>
#include <utility>
#include <vector>

#include "Java/JavaBridge.h"

namespace tools {

struct JavaCall {
    std::string method;
    /// Texts and bytes as they are; the others as in "3", "0.5" and "true".
    std::vector<std::string> arguments;

    bool operator==(const JavaCall&) const = default;
};

/// Stands in for the Java shell: notes every call, keeps the install's id in the data folder as the desktop shell
/// does, and answers logins and posts before the next frame.
class JavaRecorder : public engine::JavaBridge {
public:
    explicit JavaRecorder(std::string dataDir) : dataDir_(std::move(dataDir)) {}

    /// Reads the install's id by the shell's rule, once a launch as the shell does when it opens the data folder
    /// (Docs/Running.md). An id file that is there and holds no id that can be used throws DriveError, in the shell's
    /// words, and nothing is written: the id is the key of every save, so taking it for absent would start the game
    /// afresh over the player's progress.
    void openDataFolder();

    bool loginSucceeds = true;
    bool postSucceeds = true;
    /// While false, answers are held back.
    bool answering = true;
    /// The names of methods that this shell lacks.
    std::set<std::string> missingMethods;

    const std::vector<JavaCall>& calls() const { return calls_; }
    /// The arguments of each call to one method.
    std::vector<std::vector<std::string>> callsTo(std::string_view method) const;
    void forgetCalls() { calls_.clear(); }

    void deliverAnswers();
    void dropAnswers() { answers_.clear(); }

    std::optional<std::string> callStatic(const engine::JavaMethod& method,
                                          std::span<const engine::JavaArgument> arguments) override;

private:
    std::string carryOut(const JavaCall& call);

    std::string dataDir_;
    /// Empty when there is none yet.
    std::string uniqueId_;
    std::vector<JavaCall> calls_;
    std::vector<std::function<void()>> answers_;
};

}  // namespace tools
