// A first run against the real service, killed as it replaces each of its files. The game runs in a child process,
// and strace kills it at that call, before the file is replaced.
#include <gmock/gmock.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>

#include "Common/ChildProcess.h"
#include "Common/ProjectPaths.h"
#include "Common/ServiceProcess.h"
#include "Common/TempDir.h"
#include "Core/Format.h"
#include "DataModule/Files/ZoFileUtils.h"
#include "Files/Files.h"

namespace nubbo {
namespace {

namespace fs = std::filesystem;
using engine::format;
using tools::ChildProcess;

constexpr int kKilled = 128 + SIGKILL;

/// The player's documents, and the entry that each holds.
constexpr std::pair<const char*, const char*> kDocuments[] = {{"Data/dataFile1.zoz", "ZoOption.json"},
                                                              {"Data/dataFile2.zoz", "ZoChapterWrapper.json"},
                                                              {"Data/dataFile3.zoz", "ZoInventoryWrapper.json"}};

/// A file that the run writes beside its place and then renames into it: the nth rename from that name.
struct Replacement {
    std::string beside;
    int nth;
};

class FirstRunKillTest : public testing::Test {
protected:
    FirstRunKillTest() {
        std::ofstream(scratch / "first run") << "until SCENE_MAIN\nwait 10\n";
        // The hero wears the built-in skin.
        std::ofstream(scratch / "a stage") << "until SCENE_MAIN\nwait 10\nstage 1 1\nwait 2\n";
    }

    std::string freshFolder(const std::string& name) {
        const std::string path = fs::weakly_canonical(scratch / name);
        fs::remove_all(path);
        fs::create_directories(path);
        return path;
    }

    /// The game in that folder under strace, which logs its renames and may kill it at one.
    int play(const std::string& dir, const std::string& script, const std::vector<std::string>& killing = {}) {
        std::vector<std::string> command = {
            "strace", "-E", "LSAN_OPTIONS=detect_leaks=0", "-f", "-qq", "-o", scratch / "trace", "-e", "trace=rename"};
        command.insert(command.end(), killing.begin(), killing.end());
        for (const std::string& word :
             {tools::programPath("nubbo-drive"), std::string("--no-picture"), std::string("--service"),
              service.address(), std::string("--data-dir"), dir, scratch / script})
            command.push_back(word);
        ChildProcess game(command, {.readErrors = true});
        const int status = game.wait();
        if (status != 0 && status != kKilled) ADD_FAILURE() << game.output();
        return status;
    }

    /// Every file that the traced run renamed into its place from a name beside it, in order.
    std::vector<Replacement> replacements(const std::string& dir) const {
        std::vector<Replacement> found;
        std::map<std::string, int> counts;
        std::istringstream trace(engine::readTextFile(scratch / "trace").value_or(""));
        const std::regex rename(R"re(rename\("([^"]+tmp)", "[^"]+"\) = 0)re");
        for (std::string line; std::getline(trace, line);) {
            std::smatch match;
            if (!std::regex_search(line, match, rename) || !match[1].str().starts_with(dir)) continue;
            const std::string beside = match[1].str().substr(dir.size() + 1);
            found.push_back({beside, ++counts[beside]});
        }
        return found;
    }

    /// Each document as the key that it reads under: the stored id, none, or neither.
    static std::vector<std::string> documentKeys(const std::string& dir) {
        const std::string stored = engine::readTextFile(dir + "/unique-id").value_or("");
        std::vector<std::string> keys;
        for (const auto& [file, entry] : kDocuments) {
            const std::string path = dir + "/Nubbo/" + file;
            const auto readsUnder = [&](const std::string& key) {
                return ZoFileUtils::getFileDataFromZOZ(path, entry, key).has_value();
            };
            keys.push_back(!fs::exists(path)    ? "absent"
                           : readsUnder(stored) ? "the stored id"
                           : readsUnder("")     ? "no id"
                                                : "an id that is not stored");
        }
        return keys;
    }

    tools::TempDir scratch;
    const tools::ServiceProcess service{scratch / "service.db"};
};

TEST_F(FirstRunKillTest, NoKillLeavesASaveKeyedByAnIdThatIsNotStored) {
#ifdef __arm__
    GTEST_SKIP() << "the ARM build runs under an emulator, which strace cannot follow";
#endif
    const std::string whole = freshFolder("whole");
    ASSERT_EQ(play(whole, "first run"), 0);
    const std::vector<Replacement> steps = replacements(whole);
    const auto isId = [](const Replacement& step) { return step.beside.starts_with("unique-id"); };
    ASSERT_EQ(std::ranges::count_if(steps, isId), 1) << "the id is stored once";
    ASSERT_THAT(documentKeys(whole), testing::Each("the stored id"));

    for (const Replacement& step : steps) {
        SCOPED_TRACE(format("killed as it renames %s for the %d. time", step.beside.c_str(), step.nth));
        const std::string dir = freshFolder("killed");
        const std::string beside = dir + "/" + step.beside;
        const std::string kill = format("inject=rename:signal=SIGKILL:when=%d", step.nth);
        ASSERT_EQ(play(dir, "first run", {"-e", kill, "-P", beside}), kKilled);
        // Saves under no id are those that the boot wrote before the service was asked.
        EXPECT_THAT(documentKeys(dir), testing::Each(testing::AnyOf("absent", "the stored id", "no id")));

        // The next launch reads every save, and so sets none aside, and finds the built-in skins.
        EXPECT_EQ(play(dir, "a stage"), 0);
        EXPECT_THAT(documentKeys(dir), testing::Each("the stored id"));
        std::vector<std::string> files;
        for (const auto& entry : fs::directory_iterator(dir + "/Nubbo/Data")) files.push_back(entry.path().filename());
        EXPECT_THAT(files, testing::UnorderedElementsAre("dataFile1.zoz", "dataFile2.zoz", "dataFile3.zoz"));
    }
}

}  // namespace
}  // namespace nubbo
