/*
 * Builds a small game package in a temporary folder, runs the game on it without a screen and
 * takes it down after the test. The constructor lays out the files, points platform() at them and
 * calls relaunch(), which ends a running game and starts the next one on the same folders, so
 * saved documents outlast it. The other helpers write the documents that the game loads, or read
 * back what it holds and saved.
 */
#include "Classes/DataModule/DataTest.h"

#include <filesystem>

#include "App/GameManager.h"
#include "Common/ProjectPaths.h"
#include "Core/Format.h"
#include "DataModule/Files/AtomicFile.h"
#include "DataModule/Files/ZoFileUtils.h"
#include "Files/Files.h"
#include "Play/PlayManager/PlayManager.h"
#include "Scene/Director.h"

namespace nubbo {

namespace fs = std::filesystem;

DataTest::DataTest() {
    fs::create_directories(package + "data");
    // Linked one by one and not as a whole data folder, because setChapterCount() writes its own
    // MapList.json there, and through a linked folder that would land in the real package.
    for (const char* path : {"Achievement", "Font", "Tip", "data/ResourceFormat.json", "data/SystemMessages_en.json",
                             "data/SystemMessages_ko.json"})
        fs::create_symlink(tools::packageDir() + "/" + path, package + path);
    setChapterCount(2);
    platform() = {.clock = &clock,
                  .packagePath = package,
                  .writablePath = home / "",
                  .settings = {{"service", "http://127.0.0.1:1"}}};
    relaunch();
}

DataTest::~DataTest() {
    quit();
    // platform() outlives the fixture and points at its clock, so it is emptied before the members
    // are destroyed, and only after quit() has ended the game that uses it.
    platform() = {};
}

void DataTest::quit() {
    // The constructor's relaunch() comes here before any game has been started.
    if (!Director::get().isRunning()) return;
    ZoDataManager::purge(false);
    GameManager::get()->finishGame();
    Director::get().shutDown();
}

void DataTest::relaunch(const std::string& id) {
    quit();
    Director::get().start({960, 640});
    GameManager::get()->setUniqueID(id);
    PlayManager::get()->LoadMapList();
    // The result is not needed: the call brings the manager up now, once the ID and the map list
    // are set.
    ZoDataManager::get();
}

// A count of 2 gives two chapters of normal, normal and boss, so the boss has index 2, which is
// kBossStage. A running game sees the new list only after relaunch(), which loads it.
void DataTest::setChapterCount(int count) {
    const auto stage = [](stageTag tag) { return format(R"({"file": "a.nubbomap", "tag": %d})", tag); };
    std::string chapters;
    for (int i = 0; i < count; ++i) {
        chapters += format(R"(%s{"stageList": [%s, %s, %s]})", i > 0 ? "," : "", stage(STAGE_TAG_NORMAL).c_str(),
                           stage(STAGE_TAG_NORMAL).c_str(), stage(STAGE_TAG_BOSS).c_str());
    }
    write(package + "data/MapList.json", R"({"blitz": [], "chapterList": [)" + chapters + "]}");
}

// The rows go into the catalogue as plain text, so a test may pass unusable entries as long as the
// whole remains valid JSON. Both documents must be written before the reload at the end.
void DataTest::installShop(const std::string& rows) {
    std::string definitions = R"({"itemID": 601, "typeID": 113},
        {"itemID": 208, "typeID": 112, "ingameData": "Pirate", "tag": 1231, "skinSpecial": 2})";
    for (int id = ITEM_HASTE; id <= ITEM_REPAIR_LAST; ++id)
        definitions += format(R"(,{"itemID": %d, "typeID": 110})", id);
    for (int id = ITEM_TANK_LV2; id <= ITEM_HP; ++id) definitions += format(R"(,{"itemID": %d, "typeID": 111})", id);
    writeDocument(kShopPack, kItemDefinitionArchive, kItemDefinitionEntry,
                  R"({"itemDefinition": [)" + definitions + "]}");
    writeDocument(kShopPack, kCatalogueArchive, "ZoShop_en.json", R"({"shopItem": [)" + rows + "]}");
    ASSERT_TRUE(ZoDataManager::get()->reloadItemRef());
}

std::vector<int> DataTest::earned() {
    std::vector<int> ids;
    for (const ZoAchieve& achievement : achievements().getAchieveList())
        if (achievements().isOwnAchievement(achievement.id)) ids.push_back(achievement.id);
    return ids;
}

std::string DataTest::pathOf(const std::string& dataFile) {
    return ZoFileIO::getFullFilePath(kDataDir, dataFile, true);
}

std::string DataTest::read(const std::string& path) {
    return readTextFile(path).value_or("no file");
}

// A failed ASSERT returns from this helper only: the test is marked as failed, but its caller goes
// on.
void DataTest::write(const std::string& path, const std::string& bytes) {
    fs::create_directories(fs::path(path).parent_path());
    ASSERT_TRUE(writeFileAtomically(path, bytes));
}

void DataTest::writeDocument(const std::string& dir, const std::string& archive, const std::string& entry,
                             std::string text) {
    ZoFileIO::createDirectory(dir);
    ASSERT_TRUE(ZoFileUtils::saveStringToZip(ZoFileIO::getFullFilePath(dir, archive, true), entry,
                                             ZoFileUtils::getPrivateKey(), text));
}

}  // namespace nubbo
