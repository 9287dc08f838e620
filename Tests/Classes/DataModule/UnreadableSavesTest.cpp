// Launches whose saved game cannot be read, under strace: the message cannot be closed, each OK reads the documents
// again, and the game goes on with the player's own figures once they read. Closed while they do not, it writes the
// others and nothing over the one that cannot be read.
#include <sys/stat.h>

#include <sstream>

#include "App/Messages.h"
#include "Classes/DataModule/GameUnderStrace.h"
#include "Common/ServiceProcess.h"
#include "Core/Format.h"
#include "DataModule/Achievements/AchievementId.h"
#include "DataModule/Achievements/ZoAchieveWrapper.h"
#include "DataModule/Inventory/ZoInventoryWrapper.h"
#include "DataModule/Json.h"
#include "DataModule/Progress/ZoChapterWrapper.h"
#include "DataModule/ZoDataManager.h"
#include "DataModule/ZoOption.h"
#include "Drive/Driver.h"

namespace nubbo {
namespace {

using engine::format;
using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::Not;

constexpr Belongings kThings{12'500, 25};
/// The OK button's sound, which a player who has turned effects off does not hear.
constexpr char kOkSound[] = "system_ok";

/// Each line of JSON that a run's dumps wrote, in order.
std::vector<std::string> dumpsIn(const std::string& output) {
    std::vector<std::string> dumps;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with("{\"candy\"")) dumps.push_back(line);
    }
    return dumps;
}

std::vector<std::string> listed(const std::string& dump, const char* member) {
    const Json::Value values = json::parse(dump).value_or(Json::Value());
    std::vector<std::string> items;
    for (const Json::Value& item : values[member]) items.push_back(item.asString());
    return items;
}

ino_t inodeOf(const std::string& path) {
    struct stat status {};
    return stat(path.c_str(), &status) == 0 ? status.st_ino : 0;
}

class UnreadableSavesTest : public GameUnderStrace {
protected:
    /// A player with candy, repair kits, effects turned off and an award, each in a document of its own.
    void SetUp() override {
        requireStrace();
        if (IsSkipped() || HasFatalFailure()) return;
        writeWholeFile(player + "/unique-id", kStracedId);
        {
            tools::Driver game({.dataDir = player, .service = service.address()});
            game.prepare();
            ZoDataManager::get()->getChapterWrapper()->increaseCandy(kThings.candy);
            ZoDataManager::get()->getInventoryWrapper()->increaseRepairCount(kKits);
            ZoDataManager::get()->getOption()->setEffectSound(false);
            ZoDataManager::get()->getAchieveWrapper()->submitAchievement(ACHIEVE_FIRST_REPAIR);
            message = systemMessage("MessageSavesUnreadable");
        }
        ASSERT_EQ(launchAndLook(player, service.address()), kThings);
    }

    /// The player's documents, and nothing set aside or left beside them. A read that fails marks the folder's
    /// version as unknown, in a file that nothing reads.
    static void expectOnlyTheDocuments(const std::string& dir) {
        std::set<std::string> names = namesIn(dir + "/Nubbo/Data");
        names.erase("patch.zoz");
        EXPECT_EQ(names, (std::set<std::string>{"dataFile1.zoz", "dataFile2.zoz", "dataFile3.zoz", "dataFile4.zoz"}));
    }

    tools::ServiceProcess service{scratch / "service.db"};
    const std::string player = folder("player");
    std::string message;
};

// A load that fails all three of its tries, at the boot or in the title's content check, and reads at the first OK or
// only at a later one. Until then the message alone shows, over nothing of the screen it stopped; then the game goes
// on to the title with the player's own figures and options, ends well, and has set nothing aside.
TEST_F(UnreadableSavesTest, OkReadsTheSavesAgainAndTheGameGoesOnWithThePlayersOwn) {
    if (IsSkipped() || HasFatalFailure()) return;
    const struct {
        const char* where;
        const char* file;
        /// The first open of the failing load: the binding to the id opens each document first, its load next, and
        /// the content check opens the inventory a third time.
        int open;
        /// The first of them stops the game, and each other fails an OK.
        int failingLoads;
    } cases[] = {
        {"the progress's load at the boot", kProgressFile, 2, 1},
        {"the progress's load at the boot and at the first OK", kProgressFile, 2, 2},
        {"the options' load at the boot", "Data/dataFile1.zoz", 2, 1},
        {"the inventory's load in the content check", kInventoryFile, 3, 1},
    };
    for (const auto& [where, file, open, failingLoads] : cases) {
        SCOPED_TRACE(where);
        std::string script = "wait 5\ndump\n";
        for (int ok = 1; ok <= failingLoads; ++ok) script += "tap Ok.png\nwait 1\n";
        setScript(script + "until SCENE_MAIN\nwait 5\ndump\n");
        const std::string dir = copyOf(player, "case");
        Injection fault({where, "openat", file, open}, "EIO", false);
        fault.calls = 3 * failingLoads;

        const GameRun run = play(dir, service.address(), strace(dir, {fault}));
        EXPECT_EQ(run.status, 0) << run.output;
        EXPECT_EQ(countOf(run.trace, "(INJECTED)"), 3u * failingLoads) << run.trace;
        const std::vector<std::string> dumps = dumpsIn(run.output);
        ASSERT_EQ(dumps.size(), 2u) << run.output;
        EXPECT_THAT(listed(dumps.front(), "texts"), ElementsAre(message));
        EXPECT_THAT(dumps.back(), testing::HasSubstr("\"scene\":\"SCENE_MAIN\""));
        EXPECT_EQ(shownBy(dumps.back()), kThings);
        EXPECT_THAT(listed(dumps.back(), "sounds"), Not(Contains(kOkSound)));

        EXPECT_EQ(launchAndLook(dir, service.address()), kThings);
        expectOnlyTheDocuments(dir);
    }
}

// A progress that never reads again: neither OK, nor the back key, nor time closes the message, and OK tries once
// more. Closing ends the game in order with the reason as its last word: the other documents are written again, and
// the progress is neither written over nor set aside.
TEST_F(UnreadableSavesTest, WhileTheSavesStillCannotBeReadTheMessageStaysAndClosingWritesOnlyTheOthers) {
    if (IsSkipped() || HasFatalFailure()) return;
    setScript("wait 1\ndump\ntap Ok.png\nwait 1\nback\nwait 7\ndump\n");
    const std::string dir = copyOf(player, "case");
    const auto fileOf = [&](int document) { return format("%s/Nubbo/Data/dataFile%d.zoz", dir.c_str(), document); };
    std::vector<ino_t> inodes;
    for (int document = 1; document <= 4; ++document) inodes.push_back(inodeOf(fileOf(document)));
    const std::string progress = readFileOrAbsent(fileOf(2));

    const GameRun run =
        play(dir, service.address(), strace(dir, {{{"the progress's load", "openat", kProgressFile, 2}, "EIO", true}}));
    EXPECT_EQ(run.status, 1) << run.output;
    EXPECT_THAT(run.output, EndsWith(std::string("cannot read the saved game (") + kProgressFile + ")\n"));
    // The log tells the documents in their order, the progress's refused save in its place.
    EXPECT_THAT(run.output, testing::HasSubstr(orderlyEndSaves(kProgressFile)));
    // The boot's three tries, and the OK's.
    EXPECT_EQ(countOf(run.trace, "(INJECTED)"), 6u) << run.trace;
    const std::vector<std::string> dumps = dumpsIn(run.output);
    ASSERT_EQ(dumps.size(), 2u) << run.output;
    for (const std::string& dump : dumps) EXPECT_THAT(listed(dump, "texts"), ElementsAre(message));

    for (int document = 1; document <= 4; ++document) {
        SCOPED_TRACE(fileOf(document));
        EXPECT_EQ(inodeOf(fileOf(document)) != inodes[document - 1], document != 2);
    }
    EXPECT_EQ(readFileOrAbsent(fileOf(2)), progress);
    EXPECT_EQ(launchAndLook(dir, service.address()), kThings);
    expectOnlyTheDocuments(dir);
}

}  // namespace
}  // namespace nubbo
