// Launches that cannot read a file for a moment, or for good: a read that fails says nothing of the file, so the
// player's documents are never started afresh nor set aside for it, and a commit is never read half old.
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <type_traits>

#include "Classes/BlockedFile.h"
#include "Classes/DataModule/GameUnderStrace.h"
#include "Common/ServiceProcess.h"
#include "Common/SocketFile.h"
#include "Core/Format.h"
#include "DataModule/Achievements/AchievementId.h"
#include "DataModule/Achievements/ZoAchieveWrapper.h"
#include "DataModule/Inventory/ZoInventoryWrapper.h"
#include "DataModule/Progress/ZoChapterWrapper.h"
#include "DataModule/ZoDataManager.h"
#include "DataModule/ZoOption.h"
#include "Drive/Driver.h"

namespace nubbo {
namespace {

namespace fs = std::filesystem;
using engine::format;

constexpr char kStopped[] = "cannot read the saved game (";
const std::string kFolderLine = "CREATE DIRECTORY : Data\n";
/// A second to show what the launch has; a game held by the message that its saves cannot be read waits for OK, and
/// the script's end closes it.
constexpr char kScript[] = "wait 1\ndump\n";

/// What a player has in each of the four documents.
struct Figures {
    Belongings things;
    bool effectSound;
    bool firstRepairAward;
    bool operator==(const Figures&) const = default;
};

void PrintTo(const Figures& figures, std::ostream* out) {
    PrintTo(figures.things, out);
    *out << ", effects " << (figures.effectSound ? "on" : "off") << ", "
         << (figures.firstRepairAward ? "with" : "without") << " the first repair's award";
}

Figures figuresIn(const std::string& dir, const std::string& service) {
    tools::Driver game({.dataDir = dir, .service = service});
    game.prepare();
    const ZoDataManager& data = *ZoDataManager::get();
    return {belongings(), data.getOption()->isEffectSound(),
            data.getAchieveWrapper()->isOwnAchievement(ACHIEVE_FIRST_REPAIR)};
}

class ReadFaultTest : public GameUnderStrace {
protected:
    ReadFaultTest() { setScript(kScript); }

    /// The documents that a player's folder holds, and nothing set aside or left beside them. A read that fails
    /// marks the folder's version as unknown, in a file that nothing reads.
    static void expectOnly(const std::string& dir, const std::set<std::string>& documents) {
        std::set<std::string> names = namesIn(dir + "/Nubbo/Data");
        names.erase("patch.zoz");
        EXPECT_EQ(names, documents);
    }

    /// The two clean launches that follow a faulty one: each shows `expected`, and finds the folder holding
    /// `documents` and nothing else.
    template <class Seen>
    void expectTwoCleanLaunches(const std::string& dir, const Seen& expected, const std::set<std::string>& documents) {
        for (int launch = 1; launch <= 2; ++launch) {
            SCOPED_TRACE(format("launch %d after it", launch));
            if constexpr (std::is_same_v<Seen, Figures>) {
                EXPECT_EQ(figuresIn(dir, service.address()), expected);
            } else {
                EXPECT_EQ(launchAndLook(dir, service.address()), expected);
            }
            expectOnly(dir, documents);
        }
    }

    /// A faulty run that cannot read `file` even when it tries again stops with the message; one that can in the end
    /// shows what the player has.
    static void expectStoppedOrShown(const GameRun& run, bool stopped, const std::string& file,
                                     const Belongings& things) {
        EXPECT_THAT(run.trace, testing::HasSubstr("(INJECTED)"));
        if (stopped) {
            EXPECT_EQ(run.status, 1) << run.output;
            EXPECT_THAT(run.output, testing::HasSubstr(kStopped + file + ")"));
        } else {
            EXPECT_EQ(run.status, 0) << run.output;
            EXPECT_EQ(shownBy(run.output), things);
        }
    }

    /// A folder with a purchase's commit cut before its renames, and what the player has once it is finished.
    std::string cutPurchase(Belongings& bought) {
        Belongings before{};
        const std::string cut = cutPurchaseShort("cut", kInventoryFile, service.address(), before);
        bought = {before.candy - kPrice, before.repairs + kKits};
        return cut;
    }

    /// In the game that runs in this process, the player buys kits for candy, and the purchase reaches the disk.
    static void buyKits() {
        ZoDataManager::get()->getInventoryWrapper()->increaseRepairCount(kKits);
        EXPECT_TRUE(ZoDataManager::get()->getChapterWrapper()->useCandy(kPrice));
        EXPECT_TRUE(ZoWrapper::saveTogether(
            {ZoDataManager::get()->getInventoryWrapper(), ZoDataManager::get()->getChapterWrapper()}));
    }

    const std::set<std::string> allDocuments = {"dataFile1.zoz", "dataFile2.zoz", "dataFile3.zoz", "dataFile4.zoz"};
    /// A player's folder with an id, and something of the player's own in each of the four documents.
    std::string playerWithFourDocuments() {
        const std::string player = folder("player");
        writeWholeFile(player + "/unique-id", kStracedId);
        tools::Driver game({.dataDir = player, .service = service.address()});
        game.prepare();
        ZoDataManager::get()->getChapterWrapper()->increaseCandy(12'500);
        ZoDataManager::get()->getInventoryWrapper()->increaseRepairCount(kKits);
        ZoDataManager::get()->getOption()->setEffectSound(false);
        ZoDataManager::get()->getAchieveWrapper()->submitAchievement(ACHIEVE_FIRST_REPAIR);
        return player;
    }

    /// Every file below the folder by its path in it, with its bytes; a folder as "folder", and the rest unread.
    static std::map<std::string, std::string> everything(const std::string& dir) {
        std::map<std::string, std::string> found;
        for (const auto& entry : fs::recursive_directory_iterator(dir)) {
            const std::string name = fs::relative(entry.path(), dir);
            found[name] = entry.is_directory()      ? "folder"
                          : entry.is_regular_file() ? readFileOrAbsent(entry.path())
                                                    : "neither file nor folder";
        }
        return found;
    }

    /// The names of the files that are new, gone, or hold other bytes.
    static std::set<std::string> changes(const std::map<std::string, std::string>& before,
                                         const std::map<std::string, std::string>& after) {
        std::set<std::string> changed;
        for (const auto& [name, bytes] : before) {
            if (!after.contains(name) || after.at(name) != bytes) changed.insert(name);
        }
        for (const auto& entry : after) {
            if (!before.contains(entry.first)) changed.insert(entry.first);
        }
        return changed;
    }

    /// Those of a player who has earned nothing.
    const std::set<std::string> unawardedDocuments = {"dataFile1.zoz", "dataFile2.zoz", "dataFile3.zoz"};
    tools::ServiceProcess service{scratch / "service.db"};
};

// Every open of a document that a launch makes, and its first read, failing once or for good. Once, the launch shows
// the player's figures; for good, it stops with a message. Either way it writes none of that document, and every
// later launch finds the player's figures whole.
TEST_F(ReadFaultTest, AReadThatFailsNeverStartsADocumentAfreshNorSetsItAside) {
    requireStrace();
    if (IsSkipped() || HasFatalFailure()) return;
    const std::string player = playerWithFourDocuments();
    const Figures figures = figuresIn(player, service.address());
    ASSERT_EQ(figures, (Figures{{12'500, 25}, false, true}));
    const std::set<std::string>& documents = allDocuments;

    // The binding to the id opens each document first, and its load next; the launch's content check reads the
    // inventory once more.
    const struct {
        const char* file;
        int opens;
    } reads[] = {
        {"Data/dataFile1.zoz", 2}, {"Data/dataFile2.zoz", 2}, {"Data/dataFile3.zoz", 3}, {"Data/dataFile4.zoz", 2}};
    for (const auto& [file, opens] : reads) {
        // A read that ends before the file does, as a stale size or a file cut while it is read makes it, failed too.
        std::vector<std::pair<Operation, std::vector<const char*>>> operations = {
            {{"its first read", "read", file, 1}, {"EIO", "EMFILE", kEndsShort}},
            {{"the load's read", "read", file, 2}, {kEndsShort}}};
        for (int nth = 1; nth <= opens; ++nth)
            operations.push_back({{format("open %d", nth), "openat", file, nth}, {"EIO", "EMFILE"}});
        for (const auto& [operation, errors] : operations) {
            for (const char* error : errors) {
                for (const bool lasting : {false, true}) {
                    SCOPED_TRACE(format("%s at %s of %s, %s", error, operation.what.c_str(), file,
                                        lasting ? "for good" : "once"));
                    const std::string dir = copyOf(player, "case");
                    const GameRun run = play(dir, service.address(), strace(dir, {{operation, error, lasting}}));
                    expectStoppedOrShown(run, lasting, file, figures.things);
                    // The orderly end tells the documents in their order, one that refused its save in its place.
                    EXPECT_THAT(run.output, testing::HasSubstr(orderlyEndSaves(lasting ? file : "")));
                    // With nothing earned in memory the achievements write nothing, so they refuse no save.
                    if (lasting && file != std::string("Data/dataFile4.zoz")) {
                        // It logs as any archive that cannot be read does, and its save fails as one that was tried.
                        EXPECT_THAT(run.output, testing::HasSubstr("jsonValueFromJsonFile 1 ZOZ Failed"));
                        EXPECT_THAT(run.output, testing::HasSubstr(kFolderLine + "jsonValueToJsonFile ZOZ Failed"));
                    }
                    expectTwoCleanLaunches(dir, figures, documents);
                }
            }
        }
    }
}

// Only a plain file of a size that the game could have written is read. Anything else in a document's place holds
// nothing of the player's: it is set aside whole, and the document starts afresh, without a crash, a hang or a stop;
// in the record's place it is a damaged record, and the commit is finished from the files beside.
TEST_F(ReadFaultTest, NothingButAFileOfTheGamesInASavesPlaceIsReadAndNothingOfItIsLost) {
    requireStrace();
    if (IsSkipped() || HasFatalFailure()) return;
    const std::string player = playerWithFourDocuments();
    const Figures figures = figuresIn(player, service.address());
    Belongings bought{};
    const std::string cut = cutPurchase(bought);
    if (HasFailure()) return;

    const auto huge = [](const std::string& path) {
        writeWholeFile(path, "");
        fs::resize_file(path, std::uint64_t{64} << 30);
    };
    const auto pipe = [](const std::string& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); };
    const auto device = [](const std::string& path) { fs::create_symlink("/dev/zero", path); };
    const auto folderWithAFile = [](const std::string& path) {
        fs::create_directory(path);
        writeWholeFile(path + "/a file", "kept");
    };
    const auto rubbish = [](const std::string& path) { writeWholeFile(path, "rubbish"); };
    const struct {
        const char* what;
        std::function<void(const std::string&)> put;
        const char* file;
        Figures after;
    } documentCases[] = {
        {"a file of 64 GiB", huge, kProgressFile, {{0, figures.things.repairs}, false, true}},
        {"a pipe", pipe, "Data/dataFile1.zoz", {figures.things, true, true}},
        {"a device", device, "Data/dataFile1.zoz", {figures.things, true, true}},
        {"a folder with a file in it", folderWithAFile, kInventoryFile, {{figures.things.candy, 20}, false, true}},
        {"rubbish", rubbish, "Data/dataFile1.zoz", {figures.things, true, true}},
    };
    for (const auto& [what, put, file, after] : documentCases) {
        SCOPED_TRACE(format("%s in the place of %s", what, file));
        const std::string dir = copyOf(player, "case");
        const std::string place = dir + "/Nubbo/" + file;
        fs::remove(place);
        put(place);
        const auto kind = fs::symlink_status(place).type();
        const std::uintmax_t size = kind == fs::file_type::regular ? fs::file_size(place) : 0;

        const GameRun run = play(dir, service.address());
        EXPECT_EQ(run.status, 0) << run.output;
        EXPECT_EQ(shownBy(run.output), after.things);
        // A damaged document tells of itself once: the read under no key that follows is only a guess.
        EXPECT_EQ(countOf(run.output, "jsonValueFromJsonFile 1 ZOZ Failed"), 1u) << run.output;
        if (what == std::string("rubbish")) {
            EXPECT_EQ(countOf(run.output, "invalid base data"), 1u) << run.output;
        }
        std::set<std::string> names = allDocuments;
        const std::string aside = fs::path(file).filename().string() + ".unreadable";
        names.insert(aside);
        expectTwoCleanLaunches(dir, after, names);
        // Set aside as it was.
        EXPECT_EQ(fs::symlink_status(dir + "/Nubbo/Data/" + aside).type(), kind);
        if (kind == fs::file_type::regular) {
            EXPECT_EQ(fs::file_size(dir + "/Nubbo/Data/" + aside), size);
        }
        fs::remove_all(dir);
    }

    const struct {
        const char* what;
        std::function<void(const std::string&)> put;
    } recordCases[] = {{"a file of 64 GiB", huge}, {"a pipe", pipe}, {"a device", device}};
    for (const auto& [what, put] : recordCases) {
        SCOPED_TRACE(format("%s in the place of the record", what));
        const std::string dir = copyOf(cut, "case");
        const std::string place = dir + "/Nubbo/" + kRecord;
        fs::remove(place);
        put(place);
        const GameRun run = play(dir, kNoService);
        EXPECT_EQ(run.status, 0) << run.output;
        EXPECT_EQ(shownBy(run.output), bought);
        expectTwoCleanLaunches(dir, bought, unawardedDocuments);
        fs::remove_all(dir);
    }
}

// What can never be a file of the game's, a socket or a link in a loop, is damaged: in a document's place it is set
// aside as it is and the document starts afresh; in the record's, the commit is finished from the files beside; in
// the saves folder's, it is set aside and the folder made. A link that leads nowhere is a name that is there, whose
// target may be on a drive not mounted yet: never taken for nothing nor written over, it holds the game on the
// message until it leads somewhere, and the player's own are read through it then.
TEST_F(ReadFaultTest, WhatStandsInASavesPlaceIsNeverTakenForNothingAndHoldsTheGameOnlyWhileItMayStillLeadThere) {
    const std::string player = playerWithFourDocuments();
    const Figures figures = figuresIn(player, service.address());
    Belongings bought{};
    const std::string cut = cutPurchase(bought);
    if (HasFailure()) return;

    enum class Thing { Socket, Loop, Nowhere, PlainFile };
    // A link that leads nowhere leads to a drive that is not mounted yet.
    const auto put = [](Thing thing, const std::string& dir, const std::string& path) {
        switch (thing) {
            case Thing::Socket: ASSERT_TRUE(tools::leaveSocketAt(path)) << path; break;
            case Thing::Loop: fs::create_symlink(fs::path(path).filename(), path); break;
            case Thing::Nowhere: fs::create_symlink(dir + "/drive/own", path); break;
            case Thing::PlainFile: writeWholeFile(path, "a file"); break;
        }
    };
    // A copy of the player's folder with the thing in the place of `name`, whose own is kept aside as "own".
    const auto withThingAt = [&](Thing thing, const std::string& name) {
        const std::string dir = copyOf(player, "case");
        fs::rename(dir + "/" + name, dir + "/own");
        put(thing, dir, dir + "/" + name);
        return dir;
    };
    const std::map<Thing, const char*> names = {{Thing::Socket, "a socket"},
                                                {Thing::Loop, "a link in a loop"},
                                                {Thing::Nowhere, "a link that leads nowhere"},
                                                {Thing::PlainFile, "a plain file"}};
    // The player's figures with one document started afresh.
    const struct {
        const char* file;
        Figures afresh;
    } documents[] = {
        {"Data/dataFile1.zoz", {figures.things, true, true}},
        {"Data/dataFile2.zoz", {{0, figures.things.repairs}, false, true}},
        {"Data/dataFile3.zoz", {{figures.things.candy, 20}, false, true}},
        {"Data/dataFile4.zoz", {figures.things, false, false}},
    };

    // Anything but a link that leads nowhere: the launch goes on with `after`, and keeps the thing set aside.
    const auto expectSetAside = [&](const std::string& dir, const std::string& place, Thing thing,
                                    const std::set<std::string>& left, const auto& after) {
        const GameRun run = play(dir, service.address());
        EXPECT_EQ(run.status, 0) << run.output;
        EXPECT_EQ(fs::symlink_status(place + ".unreadable").type(), thing == Thing::Socket ? fs::file_type::socket
                                                                    : thing == Thing::Loop ? fs::file_type::symlink
                                                                                           : fs::file_type::regular);
        expectTwoCleanLaunches(dir, after, left);
    };
    // A link that leads nowhere: the launch holds on the message, and ends with it, having changed nothing but the
    // mark that a read failed; once the link leads to the player's own, every launch reads them.
    const auto expectHeldUntilItLeadsThere = [&](const std::string& dir, const std::string& link,
                                                 const std::string& stopped, const std::set<std::string>& left) {
        const std::map<std::string, std::string> before = everything(dir);
        const GameRun run = play(dir, service.address());
        EXPECT_EQ(run.status, 1) << run.output;
        EXPECT_THAT(run.output, testing::HasSubstr(kStopped + stopped + ")"));
        EXPECT_THAT(run.output, testing::HasSubstr(": it is a link that leads nowhere\n"));
        // The orderly end writes the other documents again.
        for (const std::string& changed : changes(before, everything(dir))) {
            EXPECT_THAT(changed, testing::MatchesRegex("Nubbo/Data/(dataFile[1-4]|patch)\\.zoz"));
            EXPECT_NE(changed, "Nubbo/" + stopped);
        }
        std::error_code noLink;
        EXPECT_EQ(fs::read_symlink(link, noLink), dir + "/drive/own") << noLink.message();
        fs::create_directory(dir + "/drive");
        fs::rename(dir + "/own", dir + "/drive/own");
        expectTwoCleanLaunches(dir, figures, left);
    };

    for (const Thing thing : {Thing::Socket, Thing::Loop, Thing::Nowhere}) {
        for (const auto& [file, afresh] : documents) {
            SCOPED_TRACE(format("%s in the place of %s", names.at(thing), file));
            const std::string dir = withThingAt(thing, std::string("Nubbo/") + file);
            const std::string place = dir + "/Nubbo/" + file;
            if (thing == Thing::Nowhere) {
                expectHeldUntilItLeadsThere(dir, place, file, allDocuments);
            } else if (file == std::string("Data/dataFile4.zoz")) {
                // With nothing earned the achievements write nothing, and so need not set the thing aside yet.
                const GameRun run = play(dir, service.address());
                EXPECT_EQ(run.status, 0) << run.output;
                for (int launch = 1; launch <= 2; ++launch) EXPECT_EQ(figuresIn(dir, service.address()), afresh);
            } else {
                std::set<std::string> left = allDocuments;
                left.insert(fs::path(file).filename().string() + ".unreadable");
                expectSetAside(dir, place, thing, left, afresh);
            }
            fs::remove_all(dir);
        }

        SCOPED_TRACE(format("%s in the place of the record", names.at(thing)));
        const std::string dir = copyOf(cut, "case");
        fs::remove(dir + "/Nubbo/" + kRecord);
        put(thing, dir, dir + "/Nubbo/" + kRecord);
        const GameRun run = play(dir, kNoService);
        EXPECT_EQ(run.status, 0) << run.output;
        EXPECT_EQ(shownBy(run.output), bought);
        expectTwoCleanLaunches(dir, bought, unawardedDocuments);
        fs::remove_all(dir);
    }

    // At the id, a link that leads nowhere stops the launch before anything is written, as an id that cannot be read
    // does; once it leads to the id, the player's own are read. The shell's and the driver's verdicts on each thing in
    // the id's place are the same, as the shell's tests show.
    {
        SCOPED_TRACE("a link that leads nowhere in the place of the id");
        const std::string dir = withThingAt(Thing::Nowhere, "unique-id");
        const std::map<std::string, std::string> before = everything(dir);
        const GameRun run = play(dir, service.address());
        EXPECT_EQ(run.status, 1) << run.output;
        EXPECT_THAT(run.output, testing::HasSubstr("/unique-id: a link that leads nowhere)"));
        EXPECT_THAT(changes(before, everything(dir)), testing::IsEmpty());
        fs::create_directory(dir + "/drive");
        fs::rename(dir + "/own", dir + "/drive/own");
        expectTwoCleanLaunches(dir, figures, allDocuments);
        fs::remove_all(dir);
    }

    // The saves folder, and the game's folder that holds it.
    for (const Thing thing : {Thing::Socket, Thing::Loop, Thing::PlainFile, Thing::Nowhere}) {
        for (const char* folder : {"Nubbo/Data", "Nubbo"}) {
            SCOPED_TRACE(format("%s in the place of the folder %s", names.at(thing), folder));
            const std::string dir = withThingAt(thing, folder);
            const std::string place = dir + "/" + folder;
            if (thing == Thing::Nowhere) {
                expectHeldUntilItLeadsThere(dir, place, "Data/dataFile1.zoz", allDocuments);
            } else {
                expectSetAside(dir, place, thing, unawardedDocuments, Figures{{0, 20}, true, false});
            }
            fs::remove_all(dir);
        }
    }
}

// What stands beside a document, in the place where a save writes first, is taken away, by the launch or by the save
// that meets it; and a commit finished from the files beside puts only whole archives in place. So no stray there,
// such as one that a removal failed to take away, holds a purchase back or takes the place of a document.
TEST_F(ReadFaultTest, NothingBesideADocumentHoldsAPurchaseBackOrTakesTheDocumentsPlace) {
    requireStrace();
    if (IsSkipped() || HasFatalFailure()) return;
    const std::string player = folder("player");
    writeWholeFile(player + "/unique-id", kStracedId);
    Belongings before{};
    {
        tools::Driver game({.dataDir = player, .service = service.address()});
        game.prepare();
        ZoDataManager::get()->getChapterWrapper()->increaseCandy(1000);
        before = belongings();
    }
    const struct {
        const char* what;
        std::string beside;
        bool inTheGame;
        std::set<std::string> setAside;
    } cases[] = {
        {"an empty folder beside the progress, made in the game", "dataFile2.zoztmp", true, {}},
        {"an empty folder beside the progress", "dataFile2.zoztmp", false, {}},
        {"a folder with a file in it beside the record", "commit.listtmp", false, {"commit.listtmp.unreadable"}},
        {"a pipe beside the inventory, made in the game", "dataFile3.zoztmp", true, {}},
    };
    for (const auto& [what, beside, inTheGame, setAside] : cases) {
        SCOPED_TRACE(what);
        const std::string dir = copyOf(player, "case");
        const std::string place = dir + "/Nubbo/Data/" + beside;
        const auto put = [&place, what = std::string(what)] {
            if (what.find("pipe") != std::string::npos) {
                ASSERT_EQ(mkfifo(place.c_str(), 0600), 0);
            } else {
                fs::create_directory(place);
                if (what.find("a file in it") != std::string::npos) writeWholeFile(place + "/a file", "kept");
            }
        };
        if (!inTheGame) put();
        {
            tools::Driver game({.dataDir = dir, .service = service.address()});
            game.prepare();
            if (inTheGame) put();
            buyKits();
            game.kill();
        }
        std::set<std::string> names = unawardedDocuments;
        names.insert(setAside.begin(), setAside.end());
        expectTwoCleanLaunches(dir, Belongings{before.candy - kPrice, before.repairs + kKits}, names);
    }

    // The options as a player who has turned the effects off would have them: a whole archive, and not this player's.
    const std::string other = copyOf(player, "other");
    {
        tools::Driver game({.dataDir = other, .service = service.address()});
        game.prepare();
        ZoDataManager::get()->getOption()->setEffectSound(false);
    }
    const std::string strangeOptions = readFileOrAbsent(other + "/Nubbo/Data/dataFile1.zoz");
    static const std::string options = "/Nubbo/Data/dataFile1.zoz";
    // A stray that a removal failed to take away: a file that a kill cut short, or a whole one. A purchase's commit
    // is then cut short and its record cannot be read, so that it is finished from the files beside.
    const struct {
        const char* what;
        std::string bytes;
        bool beforeThePurchase;
    } strays[] = {
        {"an empty file left beside the options after the purchase was cut", "", false},
        {"another's options left beside them before the purchase", strangeOptions, true},
    };
    for (const auto& [what, bytes, beforeThePurchase] : strays) {
        SCOPED_TRACE(what);
        Belongings had{};
        const auto putTheStray = [&bytes](const std::string& dir) { writeWholeFile(dir + options + "tmp", bytes); };
        const std::string dir =
            cutPurchaseShort("stray", kInventoryFile, service.address(), had,
                             beforeThePurchase ? putTheStray : std::function<void(const std::string&)>());
        if (!beforeThePurchase) putTheStray(dir);
        const GameRun run =
            play(dir, kNoService, strace(dir, {{{"open the record", "openat", kRecord, 1}, "EIO", true}}));
        EXPECT_EQ(run.status, 0) << run.output;
        EXPECT_EQ(shownBy(run.output), (Belongings{had.candy - kPrice, had.repairs + kKits}));
        // The options are the player's, with the effects on.
        expectTwoCleanLaunches(dir, Figures{{had.candy - kPrice, had.repairs + kKits}, true, false},
                               unawardedDocuments);
    }
}

// A purchase's commit cut before its renames, read by a launch in which its record is damaged and the progress's new
// file beside its place cannot be looked at, for a moment or for good: the launch either finishes the purchase or
// stops, and never reads the progress from before it with the inventory after it.
TEST_F(ReadFaultTest, AFileBesideThatCannotBeLookedAtIsNotTakenForAbsent) {
    requireStrace();
    if (IsSkipped() || HasFatalFailure()) return;
    Belongings bought{};
    const std::string cut = cutPurchase(bought);
    if (HasFailure()) return;
    // strace fails a call on every path that it watches, so the record is damaged by hand rather than left unread.
    writeWholeFile(cut + "/Nubbo/" + kRecord, "dataFile3.zoz\nend 1 00000000\n");
    const Operation besideUnseen{"look at the progress beside its place", "newfstatat",
                                 kProgressFile + std::string("tmp"), 1};

    for (const bool lasting : {false, true}) {
        SCOPED_TRACE(lasting ? "never seen" : "not seen once");
        const std::string dir = copyOf(cut, "case");
        const GameRun run = play(dir, kNoService, strace(dir, {{besideUnseen, "EIO", lasting}}));
        expectStoppedOrShown(run, lasting, kProgressFile, bought);
        expectTwoCleanLaunches(dir, bought, unawardedDocuments);
    }
}

// A record that is there but never reads decided its commit all the same, and only that commit's files are beside the
// documents: the launch finishes it from them and takes the record away, so that its own saves reach the disk.
TEST_F(ReadFaultTest, ARecordThatNeverReadsIsFinishedFromTheFilesBesideAndHoldsNoSaveBack) {
    requireStrace();
    if (IsSkipped() || HasFatalFailure()) return;
    Belongings bought{};
    const std::string cut = cutPurchase(bought);
    if (HasFailure()) return;

    // A folder in the record's place cannot be read either, and needs no tracer: the launch buys more itself.
    {
        const std::string dir = copyOf(cut, "folder");
        fs::remove(dir + "/Nubbo/" + kRecord);
        fs::create_directory(dir + "/Nubbo/" + kRecord);
        {
            tools::Driver game({.dataDir = dir, .service = service.address()});
            game.prepare();
            EXPECT_EQ(belongings(), bought);
            buyKits();
            game.kill();
        }
        EXPECT_EQ(launchAndLook(dir, service.address()), (Belongings{bought.candy - kPrice, bought.repairs + kKits}));
        expectOnly(dir, unawardedDocuments);
    }

    const Injection neverRead[] = {{{"read the record", "read", kRecord, 1}, "EIO", true},
                                   {{"open the record", "openat", kRecord, 1}, "EACCES", true}};
    for (const Injection& fault : neverRead) {
        SCOPED_TRACE(format("%s at every \"%s\"", fault.error.c_str(), fault.operation.what.c_str()));
        const std::string dir = copyOf(cut, "case");
        const GameRun run = play(dir, kNoService, strace(dir, {fault}));
        EXPECT_EQ(run.status, 0) << run.output;
        EXPECT_THAT(run.trace, testing::HasSubstr("(INJECTED)"));
        EXPECT_EQ(shownBy(run.output), bought);
        // The launch's own saves, at its orderly end, reach the disk.
        EXPECT_EQ(countOf(run.output, "jsonValueToJsonFile ZOZ Success"), unawardedDocuments.size()) << run.output;
        EXPECT_EQ(countOf(run.output, "SAVE FAILED"), 0u);
        EXPECT_FALSE(fs::exists(dir + "/Nubbo/" + kRecord));
        EXPECT_EQ(launchAndLook(dir, service.address()), bought);
        expectOnly(dir, unawardedDocuments);
    }
}

// A launch that cannot finish a damaged record's commit, since the disk does not answer for a moment, leaves it to the
// first save, which finishes it as a launch would once the disk answers again: no save of the session is lost for it.
TEST_F(ReadFaultTest, ASaveFinishesTheCommitThatItsLaunchCouldNotFromTheFilesBeside) {
    Belongings bought{};
    const std::string cut = cutPurchase(bought);
    if (HasFailure()) return;
    writeWholeFile(cut + "/Nubbo/" + kRecord, "garbage");
    const struct {
        const char* what;
        Blocked blocked;
        int times;
    } faults[] = {
        {"every look at the progress beside its place fails", Blocked::Reading, 3},
        {"the rename of the progress into its place fails once", Blocked::Renaming, 1},
    };
    for (const auto& [what, blocked, times] : faults) {
        SCOPED_TRACE(what);
        const std::string dir = copyOf(cut, "case");
        {
            std::optional<BlockedFile> fault(std::in_place, dir + "/Nubbo/" + kProgressFile + "tmp", blocked, times);
            tools::Driver game({.dataDir = dir, .service = service.address()});
            game.prepare();
            EXPECT_EQ(fault->failed(), times);
            fault.reset();
            EXPECT_EQ(belongings(), bought);
            buyKits();
            game.kill();
        }
        expectTwoCleanLaunches(dir, Belongings{bought.candy - kPrice, bought.repairs + kKits}, unawardedDocuments);
    }
}

// The install's id is the key of every document. One that is there and cannot be read, even when tried again, stops
// the launch as it stops the shell, in the shell's words and before the game is built: no first run stores a new id
// over it and sets the documents aside under that, and nothing at all is written in the player's folder.
TEST_F(ReadFaultTest, AnIdThatCannotBeReadStopsTheLaunchBeforeAnythingIsWritten) {
    requireStrace();
    if (IsSkipped() || HasFatalFailure()) return;
    const std::string player = playerWithFourDocuments();
    constexpr char kId[] = "../unique-id";
    using Replace = void (*)(const std::string& path);
    const struct {
        const char* what;
        std::optional<Operation> fault;
        /// What takes the id's place, without a tracer.
        Replace replace;
        const char* why;
    } cases[] = {
        {"every open of the id fails", Operation{"open", "openat", kId, 1}, nullptr, "Input/output error"},
        {"every read of the id fails", Operation{"read", "read", kId, 1}, nullptr, "Input/output error"},
        {"a folder is in its place", std::nullopt, [](const std::string& path) { fs::create_directory(path); },
         "Is a directory"},
        // An open of a pipe would wait for a writer.
        {"a pipe is in its place", std::nullopt,
         [](const std::string& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); }, "not a plain file"},
    };
    for (const auto& [what, fault, replace, why] : cases) {
        SCOPED_TRACE(what);
        const std::string dir = copyOf(player, "case");
        if (replace) {
            fs::remove(dir + "/unique-id");
            replace(dir + "/unique-id");
        }
        const std::map<std::string, std::string> before = everything(dir);
        for (const char* file : {"unique-id", "Nubbo/Data/dataFile1.zoz", "Nubbo/Data/dataFile2.zoz",
                                 "Nubbo/Data/dataFile3.zoz", "Nubbo/Data/dataFile4.zoz"})
            ASSERT_TRUE(before.contains(file)) << file;

        const GameRun run =
            play(dir, service.address(), fault ? strace(dir, {{*fault, "EIO", true}}) : std::vector<std::string>{});
        EXPECT_EQ(run.status, 1) << run.output;
        EXPECT_EQ(run.output, format("nubbo-drive: cannot use the data folder %s (%s/unique-id: %s)\n", dir.c_str(),
                                     dir.c_str(), why));
        if (fault) {
            EXPECT_THAT(run.trace, testing::HasSubstr("(INJECTED)"));
        }
        EXPECT_THAT(changes(before, everything(dir)), testing::IsEmpty());
    }
}

}  // namespace
}  // namespace nubbo
