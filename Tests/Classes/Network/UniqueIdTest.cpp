// The id that the service issues keys every save, so the shell has to hold it before any save is keyed by it.
#include "App/GameManager.h"
#include "Classes/Network/HostileServer.h"
#include "Classes/Network/NetworkTest.h"
#include "DataModule/Files/ZoFileIO.h"
#include "DataModule/Files/ZoFileUtils.h"

namespace nubbo {
namespace {

using namespace testing;

constexpr char kId[] = "0123456789abcdef0123456789abcdef";

// The server hands out the same kId at each request, so a retry can be checked against it.
class UniqueIdTest : public NetworkTest {
protected:
    void SetUp() override {
        server.answer("/auth/get_unique_id/", R"({"success": {"id": ")" + std::string(kId) + R"("}})");
        launch(server.address());
    }

    /// Whether each of the player's documents reads under that key.
    static std::vector<bool> readableUnder(const std::string& key) {
        // The results come in the order of the pairs below; an archive that does not yield its
        // entry under the key gives false.
        std::vector<bool> readable;
        for (const auto& [archive, entry] : {std::pair{"dataFile1.zoz", "ZoOption.json"},
                                             {"dataFile2.zoz", "ZoChapterWrapper.json"},
                                             {"dataFile3.zoz", "ZoInventoryWrapper.json"}}) {
            const std::string path = ZoFileIO::getFullFilePath("Data", archive, true);
            readable.push_back(ZoFileUtils::getFileDataFromZOZ(path, entry, key).has_value());
        }
        return readable;
    }

    HostileServer server;
};

TEST_F(UniqueIdTest, TheShellHoldsTheIdBeforeAnySaveIsKeyedByIt) {
    ASSERT_THAT(readableUnder(""), Each(true));
    EXPECT_EQ(fetchId(), (Codes{-10, 2}));
    // The shell notes how the documents were keyed at the moment of storing the id. Were they
    // keyed first and storing then failed, the next launch would have no id to open them with.
    EXPECT_THAT(shell.documentKeysAtSave, ElementsAre("no id"));
    EXPECT_EQ(shell.storedId, kId);
    EXPECT_EQ(GameManager::get()->getUniqueID(), kId);
    EXPECT_THAT(readableUnder(kId), Each(true));
}

TEST_F(UniqueIdTest, AnIdThatTheShellCannotHoldKeysNothingAndIsAskedForAgain) {
    shell.refusesToStore = true;
    // Compares raw bytes, so a save that was merely rewritten under another key would show as
    // well.
    const auto saves = [this] {
        std::vector<std::string> bytes;
        for (const char* file : {"dataFile1.zoz", "dataFile2.zoz", "dataFile3.zoz"}) {
            bytes.push_back(read(gameDir + "Data/" + file));
        }
        return bytes;
    };
    const auto before = saves();
    EXPECT_EQ(fetchId(), (Codes{-10, NET_PROGRESS_ID_NOT_STORED}));
    // The id is not adopted in memory either, or a later save could be written under a key that
    // the next launch does not know.
    EXPECT_EQ(GameManager::get()->getUniqueID(), "");
    EXPECT_EQ(saves(), before);

    // The next launch reads every save, and so sets none aside.
    const auto names = files();
    launch(server.address());
    EXPECT_THAT(readableUnder(""), Each(true));
    EXPECT_EQ(files(), names);

    shell.refusesToStore = false;
    // The refusal must not stick: the same game asks again, and this time the saves are keyed.
    EXPECT_EQ(fetchId(), (Codes{-10, 2}));
    EXPECT_EQ(shell.storedId, kId);
    EXPECT_THAT(readableUnder(kId), Each(true));
}

}  // namespace
}  // namespace nubbo
