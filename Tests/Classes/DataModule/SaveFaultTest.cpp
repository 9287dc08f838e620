// Saves and pack updates that fail, or are killed, at each of their file operations.
#include <algorithm>
#include <filesystem>
#include <fstream>

#include "Classes/DataModule/FullDisk.h"
#include "Classes/DataModule/GameUnderStrace.h"
#include "Common/ServiceProcess.h"
#include "Core/Format.h"
#include "Core/Platform.h"
#include "DataModule/Achievements/AchievementId.h"
#include "DataModule/Archive/Archive.h"
#include "DataModule/Inventory/ZoInventoryWrapper.h"
#include "DataModule/Json.h"
#include "DataModule/PlayerDocuments.h"
#include "DataModule/Progress/ZoChapterWrapper.h"
#include "DataModule/ZoDataManager.h"
#include "Drive/Driver.h"
#include "Files/Files.h"

namespace nubbo {
namespace {

namespace fs = std::filesystem;
using engine::format;

constexpr const char* kId = kStracedId;
/// For filler that no save of the game draws.
constexpr std::size_t kFillerSize = 4096;

// An orderly end saves the four documents as one commit.
const std::vector<std::string> kDocuments = {"Data/dataFile1.zoz", "Data/dataFile2.zoz", "Data/dataFile3.zoz",
                                             "Data/dataFile4.zoz"};
const std::string kFolderLine = "CREATE DIRECTORY : Data\n";

/// A step of that commit, and whether the documents are all new, rather than all old, once the next launch has
/// settled a run that stopped there: the commit is decided once its record is in place.
struct CommitStep {
    Operation operation;
    bool newAfterKill;
    bool newAfterError;
};

/// Each document is written beside its place and synced, the record that names them is put in place, the documents
/// are renamed over the old ones, and the record is removed. The sync of a file opens it a second time.
std::vector<CommitStep> commitSteps() {
    std::vector<CommitStep> steps;
    const auto add = [&steps](std::string what, const char* call, std::string path, int nth, bool newAfterKill,
                              bool newAfterError) {
        steps.push_back({{std::move(what), call, std::move(path), nth, 0}, newAfterKill, newAfterError});
    };
    for (const std::string& document : kDocuments) {
        add("open " + document + " beside its place", "openat", document + "tmp", 1, false, false);
        add("write it", "write", document + "tmp", 1, false, false);
        add("open it to sync it", "openat", document + "tmp", 2, false, false);
        add("sync it", "fsync", document + "tmp", 1, false, false);
    }
    const std::string recordBeside = std::string(kRecord) + "tmp";
    add("open the record beside its place", "openat", recordBeside, 1, false, false);
    add("write the record", "write", recordBeside, 1, false, false);
    add("sync the record", "fsync", recordBeside, 1, false, false);
    add("put the record in place", "rename", recordBeside, 1, false, false);
    // Killed here, the record is in place; failing here, the commit takes it away again.
    add("sync the folder after the record", "fsync", "Data", 1, true, false);
    for (const std::string& document : kDocuments)
        add("rename " + document + " into its place", "rename", document + "tmp", 1, true, true);
    add("sync the folder after the renames", "fsync", "Data", 2, true, true);
    add("remove the record", "unlink", kRecord, 1, true, true);
    add("sync the folder after that", "fsync", "Data", 3, true, true);
    return steps;
}

// A pack update replaces its files one by one, and its version file last. The faults hit the second file, whose
// download is the second transfer to a file, and then the version file. strace knows a rename by its first path.
const std::vector<std::string> kPackFiles = {"Shop/shopFile1.zoz", "Shop/shopFile2.zoz", "Shop/shopFile3.zoz",
                                             "Shop/patch.zoz"};

const Operation kUpdateOperations[] = {
    // what                             call      path                                 nth  new files
    {"open the download", "openat", "Shop/shopFile2.zoz.download.part2", 1, 1},
    {"write the download", "writev", "Shop/shopFile2.zoz.download.part2", 1, 1},
    {"sync the download", "fsync", "Shop/shopFile2.zoz.download.part2", 1, 1},
    {"rename the download", "rename", "Shop/shopFile2.zoz.download.part2", 1, 1},
    {"open the converted file", "openat", "Shop/shopFile2.zoz.downloadtmp", 1, 1},
    {"write the converted file", "write", "Shop/shopFile2.zoz.downloadtmp", 1, 1},
    {"sync the converted file", "fsync", "Shop/shopFile2.zoz.downloadtmp", 1, 1},
    {"rename the converted file", "rename", "Shop/shopFile2.zoz.downloadtmp", 1, 1},
    {"sync it before it is installed", "fsync", "Shop/shopFile2.zoz.download", 1, 1},
    {"install it", "rename", "Shop/shopFile2.zoz.download", 1, 1},
    // Each file syncs the folder three times: after its download, its conversion and its installation.
    {"sync the folder after installing it", "fsync", "Shop", 6, 2},
    {"open the version file beside", "openat", "Shop/patch.zoztmp", 1, 3},
    {"write the version file", "write", "Shop/patch.zoztmp", 1, 3},
    {"sync the version file", "fsync", "Shop/patch.zoztmp", 1, 3},
    {"rename the version file", "rename", "Shop/patch.zoztmp", 1, 3},
    {"sync the folder after the version file", "fsync", "Shop", 10, 4},
};

std::string describe(const Operation& operation, Fault fault) {
    return format("%s at \"%s\"", fault == Fault::Error ? "an error" : "a kill", operation.what.c_str());
}

std::string readFile(const std::string& path) {
    return readFileOrAbsent(path);
}

void writeFile(const std::string& path, const std::string& bytes) {
    writeWholeFile(path, bytes);
}

using SaveFaultTest = GameUnderStrace;

/// What the next launch does first, before it reads any document.
void settleAsALaunch(const std::string& dir) {
    engine::platform().writablePath = dir + "/";
    settlePlayerDocuments();
    engine::platform() = {};
}

TEST_F(SaveFaultTest, ACommitThatFailsOrDiesAtAnyStepLeavesTheDocumentsAllOldOrAllNew) {
    requireStrace();
    if (IsSkipped() || HasFatalFailure()) return;
    const std::string old = folder("old");
    writeFile(old + "/unique-id", kId);
    // An award, so that the orderly end saves the achievements too.
    const archive::Entry awards[] = {
        {"ZoAchieveWrapper.json", format(R"({"list": [{"id": %d, "isNew": true}]})", ACHIEVE_FIRST_REPAIR)}};
    fs::create_directories(old + "/Nubbo/Data");
    writeFile(old + "/Nubbo/" + kDocuments.back(), *archive::write(awards, std::string(kFillerSize, 'a'), kId));
    ASSERT_EQ(play(old, kNoService, {}, 0).status, 0);
    const std::vector<std::string> olds = contents(old, kDocuments);
    const std::string undisturbed = copyOf(old, "new");
    const GameRun whole = play(undisturbed, kNoService);
    ASSERT_EQ(whole.status, 0);
    // Each archive of the commit logs as one written alone would: its folder, and then its result.
    EXPECT_EQ(countOf(whole.output, kFolderLine + "jsonValueToJsonFile ZOZ Success\n"), kDocuments.size())
        << whole.output;
    const std::vector<std::string> news = contents(undisturbed, kDocuments);
    // Each new document differs from the old, else the two could not be told apart.
    ASSERT_EQ(states(undisturbed, kDocuments, olds, news), std::vector<std::string>(kDocuments.size(), "new"));
    const std::set<std::string> documents = namesIn(undisturbed + "/Nubbo/Data");

    const auto check = [&](const std::string& dir, bool allNew) {
        settleAsALaunch(dir);
        EXPECT_EQ(states(dir, kDocuments, olds, news),
                  std::vector<std::string>(kDocuments.size(), allNew ? "new" : "old"));
        // The next game reads every document, so it sets none aside, and leaves nothing beside them.
        EXPECT_EQ(play(dir, kNoService).status, 0);
        EXPECT_EQ(namesIn(dir + "/Nubbo/Data"), documents);
    };
    for (const auto& [operation, newAfterKill, newAfterError] : commitSteps()) {
        for (const Fault fault : {Fault::Error, Fault::Kill}) {
            SCOPED_TRACE(describe(operation, fault));
            const std::string dir = copyOf(old, "case");
            const GameRun run = play(dir, kNoService, strace(dir, operation, fault));
            if (fault == Fault::Error) {
                EXPECT_EQ(run.status, 0) << run.output;
                EXPECT_THAT(run.trace, testing::HasSubstr("(INJECTED)"));
                EXPECT_EQ(countOf(run.output, kFolderLine + "jsonValueToJsonFile ZOZ Failed"), kDocuments.size());
                EXPECT_EQ(countOf(run.output, "jsonValueToJsonFile ZOZ Success"), 0u);
            } else {
                EXPECT_EQ(run.status, kKilled) << run.output;
            }
            check(dir, fault == Fault::Error ? newAfterError : newAfterKill);
        }
    }

    SCOPED_TRACE("a full disk");
    const std::string dir = copyOf(old, "case");
    GameRun run;
    {
        const FullDisk full;
        run = play(dir, kNoService);
    }
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(countOf(run.output, "jsonValueToJsonFile ZOZ Failed"), kDocuments.size());
    check(dir, false);
}

// A purchase's commit that a kill cut short once its record was in place, and then a launch that cannot finish it:
// one I/O error as it settles the commit, and the launch then ends in order or is killed as it first saves. That
// launch reads the documents as the commit left them, and every later one finds the whole purchase.
TEST_F(SaveFaultTest, ALaunchThatCannotFinishACommitReadsItsMomentAndLosesNoneOfIt) {
    requireStrace();
    if (IsSkipped() || HasFatalFailure()) return;
    const std::string inventory = kInventoryFile;
    const std::string progress = kProgressFile;
    const tools::ServiceProcess service(scratch / "service.db");

    Belongings before{};
    const auto cutPurchase = [&](const std::string& name, const std::string& stuck) {
        return cutPurchaseShort(name, stuck, service.address(), before);
    };
    const std::string noneRenamed = cutPurchase("none renamed", inventory);
    const std::string inventoryRenamed = cutPurchase("inventory renamed", progress);
    // As the commit stands once its last rename is done.
    const std::string bothRenamed = copyOf(inventoryRenamed, "both renamed");
    fs::rename(bothRenamed + "/Nubbo/" + progress + "tmp", bothRenamed + "/Nubbo/" + progress);
    if (HasFailure()) return;
    const std::string cuts[] = {noneRenamed, inventoryRenamed, bothRenamed};
    const Belongings bought{before.candy - kPrice, before.repairs + kKits};
    const std::set<std::string> documents = {"dataFile1.zoz", "dataFile2.zoz", "dataFile3.zoz"};

    const Operation killedAsItFirstSaves{"its first save", "mkdir", "Data/", 1, 0};
    // Each step of the launch's settling, and the last of the cuts above in which the step is still to come.
    const struct {
        Operation operation;
        std::size_t lastCut;
    } faults[] = {
        {{"open the record", "openat", kRecord, 1, 0}, 2},
        {{"read the record", "read", kRecord, 1, 0}, 2},
        {{"rename the inventory", "rename", inventory + "tmp", 1, 0}, 0},
        {{"rename the progress", "rename", progress + "tmp", 1, 0}, 1},
        {{"sync the folder after the renames", "fsync", "Data", 1, 0}, 2},
        {{"remove the record", "unlink", kRecord, 1, 0}, 2},
        {{"sync the folder after that", "fsync", "Data", 2, 0}, 2},
    };
    const auto checkLaterLaunches = [&](const std::string& dir) {
        for (int launch = 1; launch <= 2; ++launch) {
            SCOPED_TRACE(format("launch %d after it", launch));
            EXPECT_EQ(launchAndLook(dir, service.address()), bought);
            EXPECT_EQ(namesIn(dir + "/Nubbo/Data"), documents);
        }
    };
    // The faulty launch shows what it read before it first saves. Outside a stage the dump holds no other object.
    setScript("wait 1\ndump\n");
    for (const auto& [operation, lastCut] : faults) {
        for (std::size_t cut = 0; cut <= lastCut; ++cut) {
            for (const bool killed : {false, true}) {
                SCOPED_TRACE(format("cut with %s, then an error at \"%s\" in a launch that %s",
                                    fs::path(cuts[cut]).filename().c_str(), operation.what.c_str(),
                                    killed ? "is killed" : "ends in order"));
                const std::string dir = copyOf(cuts[cut], "case");
                std::vector<Injection> injections = {{operation, Fault::Error}};
                if (killed) injections.emplace_back(killedAsItFirstSaves, Fault::Kill);
                const GameRun run = play(dir, kNoService, strace(dir, injections));
                EXPECT_EQ(run.status, killed ? kKilled : 0) << run.output;
                EXPECT_THAT(run.trace, testing::HasSubstr("(INJECTED)"));
                EXPECT_EQ(shownBy(run.output), bought);
                checkLaterLaunches(dir);
            }
        }
    }

    // A record is put in place whole, so only the disk can damage it.
    const std::string record = readFile(inventoryRenamed + "/Nubbo/" + kRecord);
    std::string noise = record;
    for (std::size_t i = 0; i < noise.size(); i += 3) noise[i] = static_cast<char>(noise[i] ^ 0x5a);
    for (const auto& [damage, bytes] :
         {std::pair{"cut", record.substr(0, record.size() / 2)}, std::pair{"noisy", noise}}) {
        SCOPED_TRACE(format("a %s record", damage));
        const std::string dir = copyOf(inventoryRenamed, "case");
        writeFile(dir + "/Nubbo/" + kRecord, bytes);
        checkLaterLaunches(dir);
    }
}

/// How many archives stand logged as not written right before `at` in a run's log.
std::size_t failedArchivesBefore(const std::string& output, std::size_t at) {
    const std::string failed = kFolderLine + "jsonValueToJsonFile ZOZ Failed\n";
    std::size_t count = 0;
    for (; at >= failed.size() && output.compare(at - failed.size(), failed.size(), failed) == 0; at -= failed.size())
        ++count;
    return count;
}

// A save held back before it writes anything, behind a commit that cannot be finished yet or a damaged file that
// cannot be set aside, logs each of its archives as not written, as a save that was tried does.
TEST_F(SaveFaultTest, ASaveHeldBeforeItWritesLogsEachOfItsArchivesAsFailed) {
    requireStrace();
    if (IsSkipped() || HasFatalFailure()) return;
    const tools::ServiceProcess service(scratch / "service.db");
    Belongings before{};
    const std::string cut = cutPurchaseShort("cut", kInventoryFile, service.address(), before);
    const std::string damaged = folder("damaged");
    writeFile(damaged + "/unique-id", kId);
    ASSERT_EQ(play(damaged, kNoService).status, 0);
    writeFile(damaged + "/Nubbo/Data/dataFile1.zoz", "rubbish");

    const struct {
        const char* what;
        std::string dir;
        Injection fault;
    } cases[] = {
        {"a commit that cannot be finished",
         cut,
         {{"rename the inventory into its place", "rename", kInventoryFile + std::string("tmp"), 1}, "EIO", true}},
        {"a damaged file that cannot be set aside",
         damaged,
         {{"set the options aside", "rename", "Data/dataFile1.zoz", 1}, "EIO", true}},
    };
    for (const auto& [what, original, fault] : cases) {
        SCOPED_TRACE(what);
        const std::string dir = copyOf(original, "case");
        const GameRun run = play(dir, kNoService, strace(dir, {fault}));
        EXPECT_EQ(run.status, 0) << run.output;
        EXPECT_THAT(run.trace, testing::HasSubstr("(INJECTED)"));
        const std::size_t lastFailure = run.output.rfind("SAVE FAILED\n");
        ASSERT_NE(lastFailure, std::string::npos) << run.output;
        // The orderly end saves the options, the progress and the inventory; with nothing earned the achievements
        // write nothing.
        EXPECT_EQ(failedArchivesBefore(run.output, lastFailure), 3u) << run.output;
        for (std::size_t at = run.output.find("SAVE FAILED\n"); at != std::string::npos;
             at = run.output.find("SAVE FAILED\n", at + 1))
            EXPECT_GE(failedArchivesBefore(run.output, at), 1u) << run.output;
    }
}

/// Binds the same entries to the key again with other filler, so that the file differs from what an update brings.
std::string boundAfresh(const std::string& file) {
    const archive::Directory directory = archive::readHeadersFromZOZ(file, kId);
    if (directory.headers.empty()) return "";
    std::vector<archive::Entry> entries;
    for (const archive::ZipHeader& header : directory.headers)
        entries.push_back({header.name, archive::readEntry(file, directory, header).value_or("")});
    return archive::write(entries, std::string(kFillerSize, 'o'), kId).value_or("");
}

TEST_F(SaveFaultTest, APackUpdateThatFailsOrDiesLeavesEachFileWhollyOldOrWhollyNewAndIsTakenUpAgain) {
    requireStrace();
    if (IsSkipped() || HasFatalFailure()) return;
    const tools::ServiceProcess service(scratch / "service.db");
    const std::string old = folder("old");
    writeFile(old + "/unique-id", kId);
    ASSERT_EQ(play(old, service.address(), {}, 0).status, 0);
    // An older pack: the same entries in other bytes, under another version.
    for (std::size_t i = 0; i + 1 < kPackFiles.size(); ++i) {
        const std::string path = old + "/Nubbo/" + kPackFiles[i];
        const std::string older = boundAfresh(readFile(path));
        ASSERT_FALSE(older.empty()) << path;
        writeFile(path, older);
    }
    const std::string versionFile = old + "/Nubbo/" + kPackFiles.back();
    Json::Value version = json::parse(readFile(versionFile)).value_or(Json::Value());
    Json::Value& number = version["patchset"]["latest_version"];
    ASSERT_TRUE(number.isInt());
    number = number.asInt() == 1 ? 2 : 1;
    writeFile(versionFile, json::toStyledText(version));

    const std::vector<std::string> olds = contents(old, kPackFiles);
    // The game reads the older pack, and so keeps its version.
    const std::string offline = copyOf(old, "offline");
    ASSERT_EQ(play(offline, kNoService).status, 0);
    ASSERT_EQ(contents(offline, kPackFiles), olds);
    const std::string undisturbed = copyOf(old, "new");
    ASSERT_EQ(play(undisturbed, service.address()).status, 0);
    const std::vector<std::string> news = contents(undisturbed, kPackFiles);
    // Each new file differs from the old, else the two could not be told apart.
    ASSERT_EQ(states(undisturbed, kPackFiles, olds, news), std::vector<std::string>(kPackFiles.size(), "new"));
    const std::set<std::string> packFiles = namesIn(undisturbed + "/Nubbo/Shop");

    const auto check = [&](const std::string& dir, int newFiles) {
        std::vector<std::string> expected(kPackFiles.size(), "old");
        std::fill_n(expected.begin(), newFiles, "new");
        EXPECT_EQ(states(dir, kPackFiles, olds, news), expected);
        // The old version is still there, so the next check fetches the pack again.
        EXPECT_EQ(play(dir, service.address()).status, 0);
        EXPECT_EQ(states(dir, kPackFiles, olds, news), std::vector<std::string>(kPackFiles.size(), "new"));
        EXPECT_EQ(namesIn(dir + "/Nubbo/Shop"), packFiles);
    };
    for (const Operation& operation : kUpdateOperations) {
        for (const Fault fault : {Fault::Error, Fault::Kill}) {
            SCOPED_TRACE(describe(operation, fault));
            const std::string dir = copyOf(old, "case");
            const GameRun run = play(dir, service.address(), strace(dir, operation, fault));
            if (fault == Fault::Error) {
                EXPECT_EQ(run.status, 0) << run.output;
                EXPECT_THAT(run.trace, testing::HasSubstr("(INJECTED)"));
                EXPECT_THAT(run.output, testing::HasSubstr("PROGRESS / -109\n"));
            } else {
                EXPECT_EQ(run.status, kKilled) << run.output;
            }
            check(dir, operation.newFiles);
        }
    }

    SCOPED_TRACE("a full disk");
    const std::string dir = copyOf(old, "case");
    GameRun run;
    {
        const FullDisk full;
        run = play(dir, service.address());
    }
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_THAT(run.output, testing::HasSubstr("PROGRESS / -109\n"));
    check(dir, 0);
}

}  // namespace
}  // namespace nubbo
