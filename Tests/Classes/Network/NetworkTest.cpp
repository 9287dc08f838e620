/*
 * Sets up a small game without a screen for the network tests and offers helpers that turn
 * asynchronous requests into plain calls. The constructor lays out a package and an empty player
 * folder and points the platform at them; launch() then starts the managers, and quit() ends them
 * while keeping the id for the next launch. A helper such as fetchPack starts a request and calls
 * settle(), which runs frames until the client is idle and returns the codes that the record
 * callback gathered meanwhile.
 */
#include "Classes/Network/NetworkTest.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "App/GameManager.h"
#include "Common/ProjectPaths.h"
#include "Core/BackgroundWork.h"
#include "DataModule/Files/ZoFileIO.h"
#include "DataModule/Files/ZoFileUtils.h"
#include "DataModule/ZoDataManager.h"
#include "Scene/Director.h"

namespace nubbo {

namespace fs = std::filesystem;

NetworkTest::NetworkTest() {
    const std::string package = workshop / "package/";
    // These writes also create the package folder, which must exist before the links below can be
    // placed in it.
    write(package + "NubboNkd/" + kSkinArchive, archive("art", "default skin"));
    write(package + "NubboNkd/" + kPostImageFile, "post");
    write(package + "Credit/" + kSkinArchive, archive("art", "credit skin"));
    for (const char* folder : {"data", "Tip", "Achievement"}) {
        fs::create_directory_symlink(tools::packageDir() + "/" + folder, package + folder);
    }
    // The writable folder sits one level below home, so that files() can also see what is written
    // beside it.
    fs::create_directory(home / "player");
    platform() = {.java = &shell, .packagePath = package, .writablePath = home / "player/"};
}

NetworkTest::~NetworkTest() {
    // The game has to end while the platform still points at the shell and the folders. Clearing
    // the platform afterwards leaves no pointer to a member that is about to be destroyed.
    quit();
    platform() = {};
}

void NetworkTest::launch(const std::string& serviceAddress) {
    quit();
    platform().settings["service"] = serviceAddress;
    Director::get().start({960, 640});
    // Set before the data manager is asked for, as the player's documents are keyed by the id.
    // That call is made for its effect and its result is dropped.
    GameManager::get()->setUniqueID(id_);
    ZoDataManager::get();
    running_ = true;
}

void NetworkTest::quit() {
    // Makes a second call, or one before any launch, do nothing: both launch() and the destructor
    // call this without checking.
    if (!std::exchange(running_, false)) return;
    // Read before the game is finished, so that the next launch can carry on under the same id.
    id_ = GameManager::get()->getUniqueID();
    GameManager::get()->finishGame();
    Director::get().shutDown();
}

NetworkTest::Codes NetworkTest::settle() {
    constexpr int kMostFrames = 100;
    constexpr int kFramesToDeliver = 2;
    // Ends after two idle frames in a row, or after 100 in all. Idle at frame 5 but busy again at
    // 6, the count returns to 0, and idle frames 7 and 8 then end the loop.
    for (int frame = 0, idle = 0; frame < kMostFrames && idle < kFramesToDeliver; ++frame) {
        EXPECT_TRUE(BackgroundWork::waitForAll(60));
        Director::get().step();
        idle = client().isIdle() ? idle + 1 : 0;
    }
    // Leaves the list empty, so each request's codes are reported apart from those of the one
    // before.
    return std::exchange(codes, {});
}

NetworkTest::Codes NetworkTest::fetchId(bool online) {
    client().requestUniqueID(target, record, online);
    return settle();
}

NetworkTest::Codes NetworkTest::fetchNotices(bool online) {
    client().requestNoticeList(target, record, online);
    return settle();
}

NetworkTest::Codes NetworkTest::checkBatch(bool online) {
    client().requestBatch(target, record, online);
    return settle();
}

NetworkTest::Codes NetworkTest::fetchPack(const std::string& name) {
    client().requestPatchset(name, target, record);
    return settle();
}

NetworkTest::Codes NetworkTest::fetchPacks(const std::vector<std::string>& names) {
    client().requestRelayPatchset(names, target, record);
    return settle();
}

NetworkTest::Codes NetworkTest::download(const std::string& url, const std::string& dir, const std::string& file) {
    client().requestFileDownload(target, record, url, dir, file);
    return settle();
}

Event NetworkTest::askWallet(int type, const std::string& coin) {
    // Dropping older events makes the count below speak for this request alone: one event, and the
    // screen unlocked again.
    listener.events.clear();
    client().requestCoinStuff(type, &listener, coin);
    settle();
    EXPECT_FALSE(GameManager::get()->isScreenLocked());
    EXPECT_EQ(listener.events.size(), 1u);
    // The size check above does not stop the test, so the empty case still needs a value to
    // return.
    return listener.events.empty() ? Event() : listener.events.front();
}

void NetworkTest::write(const std::string& path, const std::string& bytes) {
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream(path) << bytes;
}

std::string NetworkTest::read(const std::string& path) {
    std::ostringstream bytes;
    // A missing file reads as an empty string, the same as an empty file.
    bytes << std::ifstream(path).rdbuf();
    return bytes.str();
}

std::string NetworkTest::archive(const std::string& entry, std::string text) {
    // Under the empty key, the private form is the public one.
    EXPECT_TRUE(ZoFileUtils::saveStringToZip(workshop / "archive", entry, "", text));
    // Returns the bytes, so the scratch file can serve the next call.
    return read(workshop / "archive");
}

std::string NetworkTest::installed(const std::string& dir, const std::string& file, const std::string& entry) {
    // An archive or entry that cannot be opened gives a word that shows up plainly in a failed
    // comparison.
    return ZoFileUtils::getFileDataFromZOZ(ZoFileIO::getFullFilePath(dir, file, true), entry).value_or("unreadable");
}

std::optional<std::string> NetworkTest::Shell::callStatic(const engine::JavaMethod& method,
                                                          std::span<const engine::JavaArgument> arguments) {
    const std::string_view name = method.name;
    if (name == "getUniqueID") return storedId;
    if (name != "saveUniqueID") return std::nullopt;
    const std::string id(std::get<std::string_view>(arguments.front()));
    const std::string options = ZoFileIO::getFullFilePath("Data", "dataFile1.zoz", true);
    const auto keyedBy = [&](const std::string& key) {
        return ZoFileUtils::getFileDataFromZOZ(options, "ZoOption.json", key).has_value();
    };
    // Tries the new id first and notes which key opens the options at the moment of saving. This
    // comes before the refusal below, so failed saves are noted as well.
    documentKeysAtSave.push_back(keyedBy(id) ? "the id" : keyedBy("") ? "no id" : "neither");
    if (refusesToStore) return std::nullopt;
    storedId = id;
    return "";
}

std::vector<std::string> NetworkTest::files() const {
    std::vector<std::string> paths;
    for (const auto& entry : fs::recursive_directory_iterator(home.path())) {
        if (entry.is_regular_file()) paths.push_back(entry.path().lexically_relative(home.path()));
    }
    // Directory iteration has no fixed order, and callers compare two lists for equality.
    std::ranges::sort(paths);
    return paths;
}

}  // namespace nubbo
