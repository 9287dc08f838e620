/*
 * Runs the game as a child process under strace, which makes chosen file operations fail or kills
 * the game at them, and compares what is left on the disk. A test makes a player's folder, has
 * strace() build the tracer's command, gives it to play(), and then looks at the same folder
 * through launchAndLook(), states() or contents(). cutPurchaseShort() reaches a half-finished save
 * without strace, by blocking a rename of a game in this process. The runs share one script and
 * one trace file in scratch, so they must follow one another.
 */
#include "Classes/DataModule/GameUnderStrace.h"

#include <filesystem>
#include <fstream>

#include "Common/ChildProcess.h"
#include "Common/ProjectPaths.h"
#include "Core/Format.h"
#include "DataModule/Inventory/ZoInventoryWrapper.h"
#include "DataModule/Json.h"
#include "DataModule/Progress/ZoChapterWrapper.h"
#include "DataModule/ZoDataManager.h"
#include "Drive/Driver.h"
#include "Files/Files.h"

namespace nubbo {

namespace fs = std::filesystem;
using engine::format;

// GoogleTest finds this by the type's namespace and uses it to show both sides of a failed
// comparison.
void PrintTo(const Belongings& things, std::ostream* out) {
    *out << things.candy << " candy and " << things.repairs << " repair kits";
}

Belongings belongings() {
    return {ZoDataManager::get()->getChapterWrapper()->getTotalCandyCount(),
            ZoDataManager::get()->getInventoryWrapper()->getRepairCount()};
}

// The returned value is built before `game` is destroyed, so the documents are still loaded when
// they are read.
Belongings launchAndLook(const std::string& dir, const std::string& service) {
    tools::Driver game({.dataDir = dir, .service = service});
    game.prepare();
    return belongings();
}

Belongings shownBy(const std::string& output) {
    // Outside a stage the dump holds no other object, and its members come in the order of their names.
    const std::size_t start = output.find("{\"candy\"");
    if (start == std::string::npos) return {-1, -1};
    // In a dump without its closing brace the search's result plus 1 wraps round to 0, the cut
    // text does not parse, and the empty object then gives -1 for both numbers.
    const Json::Value dump =
        json::parse(output.substr(start, output.find('}', start) + 1 - start)).value_or(Json::Value(Json::objectValue));
    return {json::getInt(dump, "candy", -1), json::getInt(dump, "repairs", -1)};
}

std::string orderlyEndSaves(const std::string& unreadable) {
    constexpr int kDocuments = 4;
    std::string lines;
    for (int document = 1; document <= kDocuments; ++document) {
        const bool readable = format("Data/dataFile%d.zoz", document) != unreadable;
        // With dataFile2 unreadable there are four pairs of lines, the second one Failed; with
        // dataFile4 unreadable there are three pairs, all Success.
        if (!readable && document == kDocuments) continue;
        lines += "CREATE DIRECTORY : Data\n";
        lines += readable ? "jsonValueToJsonFile ZOZ Success\n" : "jsonValueToJsonFile ZOZ Failed\n";
    }
    return lines;
}

// Moves on by one character after a match, so overlapping matches count too: "aa" is found twice
// in "aaa".
std::size_t countOf(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

std::string readFileOrAbsent(const std::string& path) {
    return engine::readTextFile(path).value_or("absent");
}

// Writes straight over the file, whose folder must exist. The temporary stream closes at the end
// of the statement, so the bytes are written out before the function returns.
void writeWholeFile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

GameUnderStrace::GameUnderStrace() {
    setScript("wait 1\n");
}

void GameUnderStrace::setScript(const std::string& lines) {
    std::ofstream(scratch / "script") << lines;
}

// Links in the temporary path are resolved first, so that the paths built on it for strace name
// the files directly. A name used before loses its earlier contents.
std::string GameUnderStrace::folder(const std::string& name) {
    const std::string path = fs::canonical(scratch.path()) / name;
    fs::remove_all(path);
    fs::create_directories(path);
    return path;
}

// Lets several runs start from the same state. The original must not be the folder of that same
// name, which is emptied before the copy.
std::string GameUnderStrace::copyOf(const std::string& original, const std::string& name) {
    const std::string copy = folder(name);
    fs::copy(original, copy, fs::copy_options::recursive);
    return copy;
}

GameRun GameUnderStrace::play(const std::string& dir, const std::string& service, std::vector<std::string> tracer,
                              int seed) {
    std::vector<std::string> command = std::move(tracer);
    // The tracer's words come first and the game's command follows as the program to be traced;
    // with no tracer the game is started directly.
    for (const std::string& word :
         {tools::programPath("nubbo-drive"), std::string("--no-picture"), std::string("--debug"), std::string("--seed"),
          std::to_string(seed), std::string("--service"), service, std::string("--data-dir"), dir, scratch / "script"})
        command.push_back(word);
    tools::ChildProcess game(command, {.readErrors = true});
    GameRun run;
    run.status = game.wait();
    run.output = game.output();
    run.trace = engine::readTextFile(scratch / "trace").value_or("");
    // Otherwise a later run without a tracer, which writes no trace, would report this one's.
    fs::remove(scratch / "trace");
    return run;
}

std::vector<std::string> GameUnderStrace::strace(const std::string& dir, const Operation& operation, Fault fault) {
    return strace(dir, {Injection(operation, fault)});
}

std::vector<std::string> GameUnderStrace::strace(const std::string& dir, const std::vector<Injection>& injections) {
    // The leak checker of a sanitizer build cannot work under a tracer, and would fail every run.
    std::vector<std::string> command = {"strace",         "-E", "LSAN_OPTIONS=detect_leaks=0", "-f", "-qq", "-o",
                                        scratch / "trace"};
    std::string calls;
    for (const auto& [operation, error, lasting, inRow] : injections) {
        // A retval makes strace skip the real call and hand back that number, and a read that
        // returns 0 means the end of the file.
        const std::string effect = error.empty()         ? "signal=SIGKILL"
                                   : error == kEndsShort ? "retval=0"
                                                         : "error=" + error;
        calls += std::string(calls.empty() ? "" : ",") + operation.call;
        // For an nth of 3 this gives "3" for one call, "3..5" for three in a row and "3+" for a
        // lasting fault, which takes precedence over a number of calls.
        const std::string last = lasting ? "+" : inRow > 1 ? format("..%d", operation.nth + inRow - 1) : "";
        // strace keeps the -P paths as one filter for the whole run, not one for each injection,
        // so with several injections each call is counted on all the paths. Normalizing turns
        // Nubbo/../unique-id into the file beside the game's folder.
        command.insert(
            command.end(),
            {"-e", format("inject=%s:%s:when=%d%s", operation.call, effect.c_str(), operation.nth, last.c_str()), "-P",
             (fs::path(dir) / "Nubbo" / operation.path).lexically_normal()});
    }
    // The list of calls is complete only after the loop, so it is put in afterwards, behind the
    // seven words that the command begins with. Adding or removing a word there must change this
    // number too.
    command.insert(command.begin() + 7, {"-e", "trace=" + calls});
    return command;
}

std::string GameUnderStrace::cutPurchaseShort(const std::string& name, const std::string& stuck,
                                              const std::string& service, Belongings& before,
                                              const std::function<void(const std::string& dir)>& beforeThePurchase) {
    const std::string dir = folder(name);
    writeWholeFile(dir + "/unique-id", kStracedId);
    const std::string place = dir + "/Nubbo/" + stuck;
    {
        tools::Driver game({.dataDir = dir, .service = service});
        game.prepare();
        ZoDataManager::get()->getChapterWrapper()->increaseCandy(1000);
        // Saved before the blocking begins, so that `before` describes the disk as well as the
        // memory.
        EXPECT_TRUE(ZoWrapper::saveTogether(
            {ZoDataManager::get()->getChapterWrapper(), ZoDataManager::get()->getInventoryWrapper()}));
        before = belongings();
        // A file cannot be renamed over a folder, so the commit gets stuck at this document while
        // its real contents wait under another name. The folder inside keeps the obstacle from
        // being removed as an empty one.
        fs::rename(place, place + ".kept");
        fs::create_directories(place + "/in the way");
        if (beforeThePurchase) beforeThePurchase(dir);
        ZoDataManager::get()->getInventoryWrapper()->increaseRepairCount(kKits);
        EXPECT_TRUE(ZoDataManager::get()->getChapterWrapper()->useCandy(kPrice));
        EXPECT_FALSE(ZoWrapper::saveTogether(
            {ZoDataManager::get()->getInventoryWrapper(), ZoDataManager::get()->getChapterWrapper()}));
        // An orderly end would save the documents once more and change the state that was just
        // produced.
        game.kill();
    }
    // With the obstacle gone and the old document back, the folder looks as though the game had
    // died between writing the record and this rename.
    fs::remove_all(place);
    fs::rename(place + ".kept", place);
    EXPECT_TRUE(fs::exists(dir + "/Nubbo/" + kRecord));
    return dir;
}

// The three lists go together by index, so `olds` and `news` need an entry for each file. The old
// bytes are compared first: a file that the run does not change counts as old, and so does one
// that was absent and still is.
std::vector<std::string> GameUnderStrace::states(const std::string& dir, const std::vector<std::string>& files,
                                                 const std::vector<std::string>& olds,
                                                 const std::vector<std::string>& news) {
    std::vector<std::string> found;
    for (std::size_t i = 0; i < files.size(); ++i) {
        const std::string bytes = readFileOrAbsent(dir + "/Nubbo/" + files[i]);
        found.push_back(bytes == olds[i] ? "old" : bytes == news[i] ? "new" : "neither");
    }
    return found;
}

std::vector<std::string> GameUnderStrace::contents(const std::string& dir, const std::vector<std::string>& files) {
    std::vector<std::string> bytes;
    for (const std::string& file : files) bytes.push_back(readFileOrAbsent(dir + "/Nubbo/" + file));
    return bytes;
}

std::set<std::string> GameUnderStrace::namesIn(const std::string& dir) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir)) names.insert(entry.path().filename());
    return names;
}

// Skipping and failing both return from this function only. They keep the test's body from running
// when this is called from SetUp(); elsewhere the caller has to check.
void GameUnderStrace::requireStrace() {
#ifdef __arm__
    GTEST_SKIP() << "the ARM build runs under an emulator, which strace cannot follow";
#endif
    tools::ChildProcess probe({"strace", "-V"});
    ASSERT_EQ(probe.wait(), 0) << "these tests need strace, which packages.txt lists";
}

}  // namespace nubbo
