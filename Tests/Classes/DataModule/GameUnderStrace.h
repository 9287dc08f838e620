// The real game in a child process, under strace, which makes some of its system calls fail for real or kills it
// there; then the game starts again, in this process or in another.
#pragma once

#include <gmock/gmock.h>

#include <csignal>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "Common/TempDir.h"

namespace nubbo {

inline constexpr char kStracedId[] = "0123456789abcdef0123456789abcdef";
/// Nothing listens there, so the game runs offline.
inline constexpr char kNoService[] = "http://127.0.0.1:1";
inline constexpr int kKilled = 128 + SIGKILL;
/// The player's documents, as strace names them below the game's folder.
inline constexpr char kRecord[] = "Data/commit.list";

/// One file operation as strace finds it: the nth call of a system call on a path under the game's folder, or
/// beside it for "../unique-id".
struct Operation {
    std::string what;
    const char* call;
    std::string path;
    int nth;
    /// How many of the files, in the order in which the run replaces them, are new once the run stops here.
    int newFiles = 0;
};

enum class Fault { Error, Kill };

/// In the place of an error: a read that gives no bytes, as though the file ended there.
inline constexpr char kEndsShort[] = "ends short";

/// What strace does at an operation: it fails with `error`, ends a read short where `error` is `kEndsShort`, or kills
/// the game where `error` is empty; at `calls` calls in a row from the nth, or at every call from the nth on when the
/// fault is `lasting`.
struct Injection {
    Injection(Operation operation, Fault fault)
        : operation(std::move(operation)), error(fault == Fault::Error ? "EIO" : "") {}
    Injection(Operation operation, std::string error, bool lasting)
        : operation(std::move(operation)), error(std::move(error)), lasting(lasting) {}

    Operation operation;
    std::string error;
    bool lasting = false;
    int calls = 1;
};

struct GameRun {
    int status = 0;
    /// The game's debug log and errors.
    std::string output;
    /// What strace saw of the faulty calls.
    std::string trace;
};

/// What a player has that a purchase of repair kits for candy changes.
struct Belongings {
    int candy;
    int repairs;
    bool operator==(const Belongings&) const = default;
};

void PrintTo(const Belongings& things, std::ostream* out);

inline constexpr int kKits = 5;
inline constexpr int kPrice = 500;
inline constexpr char kProgressFile[] = "Data/dataFile2.zoz";
inline constexpr char kInventoryFile[] = "Data/dataFile3.zoz";

/// In the game that runs in this process.
Belongings belongings();
/// A launch of the game in that folder, which reads what the player has and ends in order.
Belongings launchAndLook(const std::string& dir, const std::string& service);
/// What a run's dump showed, outside a stage; -1 each without one.
Belongings shownBy(const std::string& output);

/// What an orderly end logs of the player's four documents, in their order, when the one in `unreadable` (named as
/// kProgressFile is, or none) cannot be read: for each archive its folder line and its result. The achievements that
/// cannot be read hold nothing earned, and so write and log nothing.
std::string orderlyEndSaves(const std::string& unreadable = "");

std::size_t countOf(const std::string& text, const std::string& part);
/// "absent" for a file that is not there.
std::string readFileOrAbsent(const std::string& path);
void writeWholeFile(const std::string& path, const std::string& bytes);

class GameUnderStrace : public testing::Test {
protected:
    GameUnderStrace();

    /// The script that each run plays; at first, a second of the game's time.
    void setScript(const std::string& lines);
    /// A player's folder, as the shell lays it out, empty.
    std::string folder(const std::string& name);
    std::string copyOf(const std::string& original, const std::string& name);

    /// The game, playing the script and then ended in order, under `tracer` when it is not empty.
    GameRun play(const std::string& dir, const std::string& service, std::vector<std::string> tracer = {},
                 int seed = 1);
    /// strace, making that call fail or killing the game as it makes it.
    std::vector<std::string> strace(const std::string& dir, const Operation& operation, Fault fault);
    /// The same for several calls, each of its own kind.
    std::vector<std::string> strace(const std::string& dir, const std::vector<Injection>& injections);

    /// A folder with a purchase's commit that a kill cut short once its record was in place: a folder in the place
    /// of `stuck` stopped its renames there. The commit renames the inventory first. `before` is what the player had.
    /// `beforeThePurchase`, when given, runs in the game just before it buys.
    std::string cutPurchaseShort(const std::string& name, const std::string& stuck, const std::string& service,
                                 Belongings& before,
                                 const std::function<void(const std::string& dir)>& beforeThePurchase = {});

    /// Whether each file holds exactly the bytes it had before, or those that an undisturbed run gives it.
    static std::vector<std::string> states(const std::string& dir, const std::vector<std::string>& files,
                                           const std::vector<std::string>& olds, const std::vector<std::string>& news);
    static std::vector<std::string> contents(const std::string& dir, const std::vector<std::string>& files);
    static std::set<std::string> namesIn(const std::string& dir);
    /// Skips the test where strace cannot work, and fails it where strace is missing.
    static void requireStrace();

    tools::TempDir scratch;
};

}  // namespace nubbo
