/*
 * Puts the player's documents (options, progress, inventory and achievements) and the content
 * packs through saves, failures and new launches, and judges them by what a fresh load and the
 * files on disk show. A test typically changes a document, saves it or ends the game through
 * purge(true), then calls relaunch(), which drops what is only in memory, and reads the figures
 * back. Failures are provoked by a full disk, by a blocked path, or by a document in a state that
 * it refuses to save. The steps within a test depend on their order, because later expectations
 * count on files and held saves that earlier steps left behind.
 */
#include <malloc.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <tuple>

#include "Classes/BlockedFile.h"
#include "Classes/DataModule/DataTest.h"
#include "Classes/DataModule/FullDisk.h"
#include "Core/Report.h"
#include "DataModule/Archive/Archive.h"
#include "DataModule/Files/ZoFileUtils.h"
#include "DataModule/PlayerDocuments.h"
#include "DataModule/SaveFailures.h"
#include "DataModule/ZoOption.h"
#include "Graphics/SpriteFrameCache.h"
#include "Graphics/TextureCache.h"

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
// The sanitizers' allocators keep their own count; the compiler ships no header that declares it.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace nubbo {
namespace {

using testing::UnorderedElementsAre;

constexpr char kOtherId[] = "fedcba9876543210fedcba9876543210";

/// The bytes of memory that the program has taken and not given back.
std::size_t memoryInUse() {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    // A sanitizer replaces malloc with its own allocator, so glibc's statistics would not see what
    // the program takes.
    return __sanitizer_get_current_allocated_bytes();
#else
    // mallinfo2 has size_t fields, where the older mallinfo has ints that wrap at large sizes.
    // Freed memory that the allocator keeps for reuse is not part of uordblks.
    return mallinfo2().uordblks;
#endif
}

/// The bytes that this process has written to files so far.
long bytesWritten() {
    // The file holds lines such as "wchar: 1234". The counter adds up the bytes handed to write
    // calls, so data still in the page cache counts at once and no sync is needed before reading
    // it.
    std::ifstream counters("/proc/self/io");
    for (std::string name; counters >> name;) {
        long value = 0;
        counters >> value;
        if (name == "wchar:") return value;
    }
    // Without the counter two readings differ by -1 - -1 = 0, and the strict check 0 < 2 * 0 in
    // the test that uses them fails instead of passing unnoticed.
    return -1;
}

// DataTest supplies the documents, the paths and relaunch(); this adds a view of the data folder
// by file name and a source archive under the public key.
class Saving : public DataTest {
protected:
    // The names come in no particular order, so callers compare them with matchers that ignore
    // order. Temporary files and files set aside are listed too, which is how a test notices one
    // left behind.
    static std::vector<std::string> dataFiles() {
        std::vector<std::string> names;
        for (const auto& file : std::filesystem::directory_iterator(pathOf("")))
            names.push_back(file.path().filename());
        return names;
    }

    // The same content must give the same bytes each time: the test of failed writes builds this
    // archive again to compare it with the file on disk.
    static std::string publicArchive(const std::string& content) {
        const archive::Entry entries[] = {{"art", content}};
        return *archive::write(entries, std::string(400, 'f'), archive::kPublicKey);
    }
};

// The folder starts with three files and not four, because the achievements get one only when
// something has been earned.
TEST_F(Saving, OnlyAnOrderlyEndSavesWhatNobodySaved) {
    EXPECT_THAT(dataFiles(), UnorderedElementsAre(kOptionArchive, kProgressArchive, kInventoryArchive));
    progress().increaseCandy(7);
    // No purge(true) comes before this launch, so it stands for a game that was cut short: the 7
    // candies are gone.
    relaunch();
    EXPECT_EQ(progress().getTotalCandyCount(), 0);

    progress().increaseCandy(7);
    inventory().useRepair();
    ZoDataManager::get()->getOption()->setEffectSound(false);
    ZoDataManager::purge(true);
    relaunch();
    EXPECT_EQ(progress().getTotalCandyCount(), 7);
    // A new player has 20 repair kits and one was used, so 19 shows that the inventory was written
    // too, though only purge(true) asked for it.
    EXPECT_EQ(inventory().getRepairCount(), 19);
    EXPECT_FALSE(ZoDataManager::get()->getOption()->isEffectSound());
    EXPECT_TRUE(ZoDataManager::get()->getOption()->isBackgroundMusic());
}

// The archive's filler draws from the game's one generator after seeding it with the time, so whatever the dice
// held before, a save within the same second leaves them alike.
TEST_F(Saving, ASaveSeedsTheGamesGeneratorWithTheTime) {
    // The draw comes after the save. If the save left the generator alone, the states from seeds 1
    // and 2 would carry through it and give different numbers.
    const auto drawAfterASaveFrom = [](long seed) {
        srand48(seed);
        EXPECT_TRUE(progress().save());
        return lrand48();
    };
    EXPECT_EQ(drawAfterASaveFrom(1), drawAfterASaveFrom(2));
}

// Three kinds of write meet the full disk: a document's save, the conversion of a pack in place
// and a plain text file. Each must return false and leave what was there before.
TEST_F(Saving, AFailedWriteIsReportedAndLeavesTheOldFile) {
    const std::string pack = home / "pack.zoz";
    write(pack, publicArchive("text"));
    progress().increaseCandy(50);
    // This gives the failing save an older file to preserve: 50 is on disk while memory goes on to
    // 51.
    ASSERT_TRUE(progress().save());
    progress().increaseCandy(1);

    // The results are gathered inside the scope and judged after it, so that little besides the
    // three writes runs while the disk is full.
    std::vector<bool> results;
    {
        const FullDisk full;
        results = {progress().save(), ZoFileUtils::convertPublicZOZToPrivateZOZ(pack, kId),
                   ZoFileIO::stringToFile(kDataDir, "long.txt", std::string(1000, 'x'))};
    }
    EXPECT_THAT(results, testing::Each(false));
    // The conversion replaces the file that it reads, so a half-finished one would cost the pack.
    // The bytes must still be those of the public archive.
    EXPECT_EQ(read(pack), publicArchive("text"));
    // Neither long.txt nor a temporary file of the failed saves may remain.
    EXPECT_THAT(dataFiles(), UnorderedElementsAre(kOptionArchive, kProgressArchive, kInventoryArchive));
    relaunch();
    EXPECT_EQ(progress().getTotalCandyCount(), 50);
}

// A save that cannot be written is held in memory, and later saves queue behind it even if their
// own files could be written. The progress thus never reaches the disk ahead of an older inventory
// change.
TEST_F(Saving, ASaveHeldBehindOneThatFailedWaitsForItAndIsReadAsTheDocument) {
    // Stands where the inventory's save writes first, so that the inventory alone cannot be saved.
    BlockedFile blocker(pathOf("dataFile3.zoztmp"));
    const std::string progressOnDisk = read(pathOf(kProgressArchive));

    inventory().increaseRepairCount(5);
    EXPECT_FALSE(inventory().save());
    progress().increaseCandy(500);
    EXPECT_FALSE(progress().save()) << "held behind the inventory";
    EXPECT_EQ(read(pathOf(kProgressArchive)), progressOnDisk);

    // A content update reads the inventory again: from its newest save, not from the older file.
    ZoDataManager::get()->reloadItemRef();
    // The file still says 20 at this point; 20 + 5 = 25 can come only from the held save.
    EXPECT_EQ(inventory().getRepairCount(), 25);

    blocker.lift();
    // The options were not among the failed saves. Their save succeeds and takes the held
    // inventory and progress to disk with it.
    EXPECT_TRUE(ZoDataManager::get()->getOption()->save()) << "any save that works writes what is held";
    relaunch();
    EXPECT_EQ(inventory().getRepairCount(), 25);
    EXPECT_EQ(progress().getTotalCandyCount(), 500);
}

// An hour of play on a full disk: each document is held once, however often it is saved, and the first save that
// works writes each of them once.
TEST_F(Saving, SavesThatKeepFailingHoldADocumentOnceAndTheFirstThatWorksWritesItOnce) {
    constexpr int kRounds = 250;
    // 2 MiB across 3 * 250 = 750 failed saves is less than 2,800 bytes for each, which leaves
    // little room for a queue that grows with every save.
    constexpr std::size_t kMemoryAllowed = 2 << 20;
    ZoOption& options = *ZoDataManager::get()->getOption();
    const long before = bytesWritten();
    ASSERT_TRUE(options.save() && progress().save() && inventory().save());
    // One save of each of the three documents, measured while the disk works, is the yardstick for
    // the flush at the end.
    const long ordinary = bytesWritten() - before;

    // Taken after the ordinary saves, so that whatever those allocated and kept is already in the
    // baseline.
    const std::size_t memory = memoryInUse();
    {
        const FullDisk full;
        for (int round = 1; round <= kRounds; ++round) {
            // The flag alternates, so each save of the options differs from the last. Round 250 is
            // even and leaves it true, which is the value that the relaunch must find.
            options.setEffectSound(round % 2 == 0);
            progress().increaseCandy(1);
            inventory().increaseRepairCount(1);
            ASSERT_FALSE(options.save());
            ASSERT_FALSE(progress().save());
            ASSERT_FALSE(inventory().save());
        }
    }
    EXPECT_LT(memoryInUse(), memory + kMemoryAllowed);

    const long start = bytesWritten();
    EXPECT_TRUE(progress().save());
    // Saving the progress also writes the options and the inventory held with it, about one
    // ordinary round in all. Writing out every held round would come to about 250 of them.
    EXPECT_LT(bytesWritten() - start, 2 * ordinary) << "one ordinary save of each took " << ordinary;
    relaunch();
    EXPECT_TRUE(ZoDataManager::get()->getOption()->isEffectSound());
    EXPECT_EQ(progress().getTotalCandyCount(), kRounds);
    EXPECT_EQ(inventory().getRepairCount(), 20 + kRounds);
}

// Tells apart two ways in which a joint save fails. When a document refuses to be saved, the whole
// change is dropped; when the disk refuses the write, the whole change is held and written later.
TEST_F(Saving, AChangeIsWrittenWholeOrNotAtAll) {
    int failuresTold = 0;
    setSaveFailureListener([&failuresTold] { ++failuresTold; });
    const std::string progressOnDisk = read(pathOf(kProgressArchive));
    const std::string inventoryOnDisk = read(pathOf(kInventoryArchive));

    // A cleared inventory has no page, and refuses to replace the player's.
    progress().increaseCandy(500);
    inventory().clear();
    // The progress comes first and could be saved by itself. That its file stays the same shows
    // that the refusal of a later document stops the earlier one as well.
    EXPECT_FALSE(ZoWrapper::saveTogether({&progress(), &inventory()}));
    // The listener is told once for the change, not once for each document in it.
    EXPECT_EQ(failuresTold, 1);
    EXPECT_EQ(read(pathOf(kProgressArchive)), progressOnDisk);
    EXPECT_TRUE(achievements().save()) << "nothing of the refused change is held";

    // Drops the cleared inventory and the 500 candies, so that the second half starts from the
    // files, which have not changed.
    relaunch();
    BlockedFile blocker(pathOf("dataFile3.zoztmp"));
    inventory().increaseRepairCount(5);
    progress().increaseCandy(7);
    EXPECT_FALSE(ZoWrapper::saveTogether({&inventory(), &progress()}));
    EXPECT_EQ(read(pathOf(kInventoryArchive)), inventoryOnDisk);
    EXPECT_EQ(read(pathOf(kProgressArchive)), progressOnDisk);
    EXPECT_TRUE(achievements().save()) << "with nothing earned it writes nothing, not even what is held";
    EXPECT_EQ(read(pathOf(kInventoryArchive)), inventoryOnDisk);
    blocker.lift();
    EXPECT_TRUE(ZoDataManager::get()->getOption()->save()) << "any save that works writes what is held";
    EXPECT_FALSE(std::filesystem::exists(pathOf(kAchievementArchive)));
    relaunch();
    EXPECT_EQ(inventory().getRepairCount(), 25);
    // The 7 belongs to the held change alone; 507 would mean that the refused one had leaked into
    // it.
    EXPECT_EQ(progress().getTotalCandyCount(), 7);
    // The listener refers to a local counter, so it has to be removed before the test returns.
    setSaveFailureListener(nullptr);
}

// The shop's purchase, refused as a whole while the progress cannot be saved, and then the shop's own save of the
// inventory as the player leaves it.
TEST_F(Saving, NoLaterSaveWritesAnyPartOfARefusedChange) {
    installShop("");
    progress().increaseCandy(1000);
    ASSERT_TRUE(progress().save());
    // Adds up the stacks in all cells, since an item may lie in more than one. Empty cells give
    // null and are skipped.
    const auto magnets = [] {
        int count = 0;
        for (int cell = 0; cell < inventory().getInventorySlotCount(); ++cell) {
            const ZoItemInventory* stack = inventory().getInventoryItemByIndex(cell);
            if (stack && stack->getItemID() == ITEM_MAGNET) count += stack->getCount();
        }
        return count;
    };
    // Without its stage table the progress refuses to replace the player's.
    setChapterCount(0);
    // The launch loads the progress with no stage table. The assertion after it makes sure that
    // the progress really does refuse, or the rest would prove nothing.
    relaunch();
    ASSERT_FALSE(progress().save());

    int failuresTold = 0;
    setSaveFailureListener([&failuresTold] { ++failuresTold; });
    // Both halves of the purchase happen in memory first: 5 magnets in, 500 candies out.
    ASSERT_TRUE(inventory().storeNewItemInInven(ITEM_MAGNET, 5, true));
    ASSERT_TRUE(progress().useCandy(500));
    EXPECT_FALSE(ZoWrapper::saveTogether({&inventory(), &progress()}));
    EXPECT_EQ(failuresTold, 1);
    EXPECT_EQ(magnets(), 0) << "the player sees what is saved";
    EXPECT_EQ(progress().getTotalCandyCount(), 1000);
    // This save succeeds, which is the danger: had the refusal left the magnets in memory, it
    // would write them while the progress on disk still had all 1000 candies.
    EXPECT_TRUE(inventory().save());
    setSaveFailureListener(nullptr);

    setChapterCount(2);
    relaunch();
    EXPECT_EQ(magnets(), 0) << "had without paying";
    EXPECT_EQ(progress().getTotalCandyCount(), 1000);
}

// Covers all four documents at once, with the binding done before the game is launched under the
// new id.
TEST_F(Saving, EveryDocumentThatAFirstRunSavedUnderNoIdIsBoundToTheIdItWasIssued) {
    std::filesystem::remove_all(pathOf(""));
    relaunch("");
    progress().increaseCandy(7);
    // Without an award the achievements would have no file, and the count of 4 below would be 3.
    awardAchievement(ACHIEVE_FIRST_REPAIR);
    ZoDataManager::purge(true);
    ASSERT_EQ(dataFiles().size(), 4u) << "every document has a file";

    bindPlayerDocumentsSavedBeforeTheID(kId);
    relaunch(kId);
    // A file set aside gets a suffix after ".zoz", such as ".unreadable", so the ending alone
    // gives it away.
    for (const std::string& name : dataFiles()) EXPECT_THAT(name, testing::EndsWith(".zoz")) << "nothing set aside";
    EXPECT_EQ(progress().getTotalCandyCount(), 7);
    EXPECT_THAT(earned(), testing::ElementsAre(ACHIEVE_FIRST_REPAIR));
}

// A launch may leave a document unbound: it could not read it then, or a commit that it could not finish waited beside
// it. The document still reads, and its next save binds it.
TEST_F(Saving, ADocumentLeftUnderNoIdReadsUnderNoneAndItsNextSaveBindsIt) {
    // Unlike the test before it, this one never calls the binding, so the launch under the id
    // meets files that are still unbound.
    std::filesystem::remove_all(pathOf(""));
    relaunch("");
    progress().increaseCandy(7);
    ZoDataManager::purge(true);

    relaunch(kId);
    EXPECT_EQ(progress().getTotalCandyCount(), 7);
    EXPECT_TRUE(progress().save());
    for (const std::string& name : dataFiles()) EXPECT_THAT(name, testing::EndsWith(".zoz")) << "nothing set aside";
    // The launch above could load the unbound file too, so the figure of 7 says nothing about the
    // binding. Here the entry is asked for with the id itself.
    EXPECT_TRUE(ZoFileUtils::getFileDataFromZOZ(pathOf(kProgressArchive), "ZoChapterWrapper.json", kId));
}

// Binding writes each document beside its place first, where a commit that a launch could not finish keeps its own
// new files: so it waits until the commit is finished.
TEST_F(Saving, DocumentsSavedUnderNoIdAreBoundOnlyOnceTheCommitBesideThemIsFinished) {
    // The numbers tell the outcomes apart: the file on disk has 7, the unfinished commit has 7 + 2
    // = 9.
    std::filesystem::remove_all(pathOf(""));
    relaunch("");
    progress().increaseCandy(7);
    ASSERT_TRUE(progress().save());
    // The next change's commit is decided and then cut short: a folder in the progress's place stops its rename.
    const std::string place = pathOf(kProgressArchive);
    // A file cannot be renamed over a folder, so the commit gets as far as its new files and stops
    // at putting the progress in place. The real file is kept aside to be put back later.
    std::filesystem::rename(place, place + ".kept");
    std::filesystem::create_directories(place + "/in the way");
    progress().increaseCandy(2);
    EXPECT_FALSE(ZoWrapper::saveTogether({&progress(), &inventory()}));
    // Ends the game without saving, so that the 9 survives only in the pending commit.
    ZoDataManager::purge(false);
    std::filesystem::remove_all(place);
    std::filesystem::rename(place + ".kept", place);
    ASSERT_TRUE(ZoFileIO::isCommitPending(kDataDir));

    // The first call comes while the commit is pending and must leave its new files alone.
    // Settling then finishes the commit, and the second call can bind the result.
    bindPlayerDocumentsSavedBeforeTheID(kId);
    settlePlayerDocuments();
    bindPlayerDocumentsSavedBeforeTheID(kId);
    relaunch(kId);
    EXPECT_EQ(progress().getTotalCandyCount(), 9);
}

// To a launch under another id the file is unreadable. It must be renamed, not overwritten, so
// that the 500 candies can be had again once the old id is back.
TEST_F(Saving, ProgressUnderALostIdIsSetAsideAndCanBeBroughtBack) {
    progress().increaseCandy(500);
    progress().save();
    relaunch(kOtherId);
    EXPECT_EQ(progress().getTotalCandyCount(), 0);

    // A second mishap must not bury the first.
    write(pathOf(kProgressArchive), "rubbish");
    relaunch(kOtherId);
    // The name ".unreadable" is already taken by the first file, so the second one gets a number.
    EXPECT_EQ(read(pathOf("dataFile2.zoz.unreadable2")), "rubbish");

    // Recovery is a plain rename: the file was set aside byte for byte and opens again under the
    // id that it was saved with.
    std::filesystem::rename(pathOf("dataFile2.zoz.unreadable"), pathOf(kProgressArchive));
    relaunch();
    EXPECT_EQ(progress().getTotalCandyCount(), 500);
}

// One file is spoilt before the launch and the other after it. Reading moves neither; they are set
// aside only when something new is about to take their place.
TEST_F(Saving, AFileThatFailsLaterOrIsWrittenLateIsSetAsideToo) {
    write(pathOf(kAchievementArchive), "old awards");
    relaunch();
    write(pathOf(kInventoryArchive), "old items");
    EXPECT_FALSE(inventory().reload());
    EXPECT_EQ(read(pathOf(kAchievementArchive)), "old awards");
    EXPECT_EQ(read(pathOf(kInventoryArchive)), "old items");

    awardAchievement(ACHIEVE_FIRST_REPAIR);
    EXPECT_TRUE(inventory().save());
    EXPECT_EQ(read(pathOf("dataFile4.zoz.unreadable")), "old awards");
    EXPECT_EQ(read(pathOf("dataFile3.zoz.unreadable")), "old items");
}

TEST_F(Saving, MembersOfTheWrongTypeCountAsMissing) {
    // The wrong type costs only the member that has it: the music falls back to being on, while
    // the vibration beside it is read.
    writeDocument(kDataDir, kOptionArchive, "ZoOption.json", R"({"backgroundMusic": "no", "vibration": true})");
    writeDocument(kDataDir, kProgressArchive, "ZoChapterWrapper.json",
                  R"({"totalCandy": 9, "accumCandy": 1e30, "blitz": {"candyRecord": []},
                      "chapter": [{"unlock": {}, "stage": [7, {"starCount": "six", "playCount": 2}]}]})");
    // This document is turned down as a whole and not member by member: the count is a new
    // player's 20, not the 4 written here, and the file is set aside.
    writeDocument(kDataDir, kInventoryArchive, "ZoInventoryWrapper.json",
                  R"({"totalRepairCount": 4, "equipUtil": "none", "inventory": [], "upgrade": []})");
    // 5000 unclosed brackets nest far deeper than any real document. The launch has to come
    // through them with no awards.
    writeDocument(kDataDir, kAchievementArchive, "ZoAchieveWrapper.json", std::string(5000, '['));
    relaunch();

    EXPECT_TRUE(ZoDataManager::get()->getOption()->isBackgroundMusic());
    EXPECT_TRUE(ZoDataManager::get()->getOption()->isVibration());
    EXPECT_EQ(progress().getTotalCandyCount(), 9);
    // The first stage is the number 7 and counts for nothing. The second keeps its playCount of 2,
    // while its starCount "six" counts as 0.
    EXPECT_EQ(progress().getTotalPlayCount(), 2);
    EXPECT_EQ(progress().getTotalStarCount(), 0);
    EXPECT_EQ(inventory().getRepairCount(), 20);
    EXPECT_THAT(dataFiles(), testing::Contains("dataFile3.zoz.unreadable"));
    EXPECT_THAT(earned(), testing::IsEmpty());
}

TEST_F(Saving, APendingCoinSpendOutlivesTheGameAndAnOlderFileHasNone) {
    using Kind = CoinSpend::Kind;
    const std::string request(32, 'c');
    // The text in saved is spliced into the inventory's JSON as one more member, hence the leading
    // comma. The tuple is the kind, the subject and the price; the subject is the shopID, or the
    // chapter for a chapter unlock. An unknown kind, a missing request or a value that is no
    // object gives no spend, yet the rest of the inventory still reads.
    const struct {
        std::string saved;
        std::optional<std::tuple<Kind, int, int>> read;
    } cases[] = {
        {"", std::nullopt},
        {R"(, "pendingSpend": {"kind": "purchase", "shopID": 2, "price": 3, "request": ")" + request + R"("})",
         std::tuple{Kind::Purchase, 2, 3}},
        {R"(, "pendingSpend": {"kind": "unlock", "shopID": 14, "price": 7, "request": ")" + request + R"("})",
         std::tuple{Kind::EntryUnlock, 14, 7}},
        {R"(, "pendingSpend": {"kind": "chapter", "chapter": 1, "price": 60, "request": ")" + request + R"("})",
         std::tuple{Kind::ChapterUnlock, 1, 60}},
        {R"(, "pendingSpend": {"kind": "gift", "shopID": 2, "price": 3, "request": ")" + request + R"("})",
         std::nullopt},
        {R"(, "pendingSpend": {"kind": "purchase", "shopID": 2, "price": 3})", std::nullopt},
        {R"(, "pendingSpend": 5)", std::nullopt},
    };
    for (const auto& [saved, read] : cases) {
        SCOPED_TRACE(saved);
        writeDocument(kDataDir, kInventoryArchive, "ZoInventoryWrapper.json",
                      R"({"totalRepairCount": 4, "equipUtil": [], "inventory": [[]], "upgrade": [])" + saved + "}");
        relaunch();
        // The first round reads the text written by hand, the second what the game saved from it.
        for (int launch = 0; launch < 2; ++launch) {
            EXPECT_EQ(inventory().getRepairCount(), 4);
            const std::optional<CoinSpend>& spend = inventory().getPendingSpend();
            // An assertion, because the comparison below dereferences the expected value.
            ASSERT_EQ(spend.has_value(), read.has_value());
            if (spend) {
                EXPECT_EQ(std::tuple(spend->kind, spend->subject, spend->price), *read);
                EXPECT_EQ(spend->request, request);
                EXPECT_FALSE(spend->resent);
            }
            // What it writes it reads again the same.
            ASSERT_TRUE(inventory().save());
            relaunch();
        }
    }
}

// Each odd text must read as no version and must not stop a later write of version 3.
TEST_F(Saving, APacksVersionSurvivesOddFilesAndIsDroppedWithItsContent) {
    const std::string versionFile = ZoFileIO::getFullFilePath("Pirate", kVersionFile, true);
    for (const char* odd : {"", "[1]", R"({"patchset": "x"})", R"({"patchset": {"latest_version": "3"}})"}) {
        write(versionFile, odd);
        EXPECT_EQ(ZoFileIO::getVersionFromPatchset("Pirate"), ZoFileIO::kNoVersion) << odd;
        ZoFileIO::setVersionOfPatchset("Pirate", 3);
        EXPECT_EQ(ZoFileIO::getVersionFromPatchset("Pirate"), 3) << odd;
    }
    // The loop left the version at 3. The pack's sheet cannot be loaded, so the version is
    // dropped, which marks the pack for download.
    ZoFileIO::addSpriteFramesWithZOZ("Pirate", "absent.plist");
    EXPECT_EQ(ZoFileIO::getVersionFromPatchset("Pirate"), ZoFileIO::kNoVersion);
}

/// A sheet of one frame, "run.png", that names no picture: its picture is the entry named after it.
constexpr char kHeroSheet[] =
    "<plist><dict><key>frames</key><dict><key>run.png</key><dict><key>width</key><integer>8</integer>"
    "<key>height</key><integer>8</integer><key>sourceWidth</key><integer>8</integer>"
    "<key>sourceHeight</key><integer>8</integer><key>x</key><integer>0</integer><key>y</key><integer>0</integer>"
    "</dict></dict></dict></plist>";

TEST_F(Saving, APacksSheetFindsItsTextureByItsOwnName) {
    // The sheet names no picture, so it is looked up under the sheet's own name: hero.plist leads
    // to hero.png.
    const archive::Entry entries[] = {{"hero.plist", kHeroSheet},
                                      {"hero.png", read(package + "Achievement/Achievement_popup.png")}};
    const std::string path = ZoFileIO::getPatchsetArchivePath("Pirate");
    write(path, *archive::write(entries, std::string(400, 'f'), kId));

    ZoFileIO::addSpriteFramesWithZOZ("Pirate", "hero.plist");
    EXPECT_TRUE(SpriteFrameCache::get().contains("run.png"));
    // The texture is cached under the archive's path followed by the entry's name, as if the
    // archive were a folder.
    EXPECT_NE(TextureCache::get().find(path + "/hero.png"), nullptr);
}

// The debug log names the pack's archive once the sheet has been read, even when its picture then fails; a sheet that
// cannot be read is not named. Whatever fails is reported and marks the pack for download.
TEST_F(Saving, APacksSheetIsLoggedOnceItIsReadAndAnyFailureMarksThePack) {
    const std::string picture = read(package + "Achievement/Achievement_popup.png");
    const struct {
        const char* what;
        std::vector<archive::Entry> entries;
        bool logged;
        bool added;
    } cases[] = {
        {"a sheet without its picture", {{"hero.plist", kHeroSheet}}, true, false},
        {"a sheet that is no property list", {{"hero.plist", "<plist><dict>"}, {"hero.png", picture}}, false, false},
        {"no sheet", {{"hero.png", picture}}, false, false},
        {"a sheet and its picture", {{"hero.plist", kHeroSheet}, {"hero.png", picture}}, true, true},
    };
    const std::string path = ZoFileIO::getPatchsetArchivePath("Pirate");
    platform().settings.emplace("debug", "");
    for (const auto& [what, entries, logged, added] : cases) {
        SCOPED_TRACE(what);
        relaunch();
        write(path, *archive::write(entries, std::string(400, 'f'), kId));
        // The version is set before every case so that a drop can be seen: it stays 3 on success
        // and becomes kNoVersion on failure.
        ZoFileIO::setVersionOfPatchset("Pirate", 3);
        std::vector<std::string> reports;
        setMissingContentHandler([&](const std::string& report) { reports.push_back(report); });
        testing::internal::CaptureStderr();

        ZoFileIO::addSpriteFramesWithZOZ("Pirate", "hero.plist");
        const std::string log = testing::internal::GetCapturedStderr();
        // The handler refers to this round's list of reports, so it is removed before the list
        // goes out of scope.
        setMissingContentHandler(nullptr);
        EXPECT_EQ(log.find("addSpriteFrameZOZ / " + path + "\n") != std::string::npos, logged) << log;
        EXPECT_EQ(SpriteFrameCache::get().contains("run.png"), added);
        EXPECT_EQ(ZoFileIO::getVersionFromPatchset("Pirate"), added ? 3 : ZoFileIO::kNoVersion);
        const std::vector<std::string> failure = {"missing sheet: Pirate/hero.plist"};
        // A failure is reported exactly once and names the sheet, even when it is the picture that
        // is missing.
        EXPECT_EQ(reports, added ? std::vector<std::string>{} : failure);
    }
}

TEST_F(Saving, TheDefaultSkinIsMadeAgainForANewIdButNotFromABrokenPackage) {
    const std::string original = package + "NubboNkd/skinFile.zoz";
    // No key is passed, so the archive is read with the private key in force. After the key
    // changes, "hero" comes back only if the pack was made again.
    const auto installedArt = [] {
        return ZoFileUtils::getFileDataFromZOZ(ZoFileIO::getPatchsetArchivePath(kDefaultSkinPack), "art");
    };
    write(original, publicArchive("hero"));
    write(package + "NubboNkd/" + kPostImageFile, "post");
    EXPECT_TRUE(ZoFileIO::copyDefaultSkin());
    EXPECT_TRUE(ZoFileIO::isPatchsetCompleteExist(kDefaultSkinPack));

    ZoFileUtils::setPrivateKey(kOtherId);
    EXPECT_TRUE(ZoFileIO::copyDefaultSkin());
    EXPECT_EQ(installedArt(), "hero");

    write(original, "not an archive");
    // The broken original must fail before the installed pack is touched, so the art made for the
    // current id stays readable.
    EXPECT_FALSE(ZoFileIO::copyDefaultSkin());
    EXPECT_EQ(installedArt(), "hero");
}

}  // namespace
}  // namespace nubbo
