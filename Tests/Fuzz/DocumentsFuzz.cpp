// A player's documents are read back from files that a full disk, a crash or a curious player may have changed. Each
// input is written as every document in turn, with the install's key, and read back as the game reads it.
#include <cstdint>
#include <fstream>
#include <string>

#include "App/GameManager.h"
#include "Common/ProjectPaths.h"
#include "Common/TempDir.h"
#include "Core/Clock.h"
#include "Core/Platform.h"
#include "DataModule/Achievements/ZoAchieveWrapper.h"
#include "DataModule/Archive/Archive.h"
#include "DataModule/Archive/PackFiles.h"
#include "DataModule/Files/ZoFileIO.h"
#include "DataModule/Inventory/ZoInventoryWrapper.h"
#include "DataModule/Progress/ZoChapterWrapper.h"
#include "DataModule/ZoDataManager.h"
#include "DataModule/ZoOption.h"
#include "Play/PlayManager/PlayManager.h"
#include "Scene/Director.h"

using namespace nubbo;

namespace {

constexpr char kKey[] = "0123456789abcdef0123456789abcdef";
/// Nothing answers there: the documents need no service.
constexpr char kNoService[] = "http://127.0.0.1:1";

/// A game of the shipped stages, in a folder of its own, that lives as long as the process.
ZoDataManager& launch() {
    static VirtualClock clock(1'704'031'200);
    static const tools::TempDir home;
    platform() = {.clock = &clock,
                  .packagePath = tools::packageDir() + "/",
                  .writablePath = home / "",
                  .settings = {{"service", kNoService}}};
    Director::get().start({960, 640});
    GameManager::get()->setUniqueID(kKey);
    PlayManager::get()->LoadMapList();
    return *ZoDataManager::get();
}

/// Puts the text in place of a document, and reads it as the game does. The file is written without the game's sync,
/// which would slow the fuzzer down a hundredfold.
void readAs(ZoWrapper& document, const char* folder, const char* archive, const char* entry, const std::string& text) {
    static const std::string filler(512, '\x5a');
    const archive::Entry entries[] = {{entry, text}};
    const std::optional<std::string> file = archive::write(entries, filler, kKey);
    if (!file) return;
    ZoFileIO::createDirectory(folder);
    std::ofstream(ZoFileIO::getFullFilePath(folder, archive, true), std::ios::binary | std::ios::trunc) << *file;
    (void)document.load();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static ZoDataManager& documents = launch();
    const std::string text(reinterpret_cast<const char*>(data), size);
    readAs(*documents.getOption(), kDataDir, kOptionArchive, "ZoOption.json", text);
    readAs(*documents.getChapterWrapper(), kDataDir, kProgressArchive, "ZoChapterWrapper.json", text);
    readAs(*documents.getInventoryWrapper(), kDataDir, kInventoryArchive, "ZoInventoryWrapper.json", text);
    readAs(*documents.getAchieveWrapper(), kDataDir, kAchievementArchive, "ZoAchieveWrapper.json", text);
    return 0;
}
