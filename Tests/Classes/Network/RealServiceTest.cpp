/*
 * Runs the network client against a real service process that serves packs and notices from a
 * workshop folder. SetUp publishes a first edition, starts the service and launches the client on
 * its address; firstRun then brings the client to the installed state. From there tests change the
 * workshop, stop or restart the service or delete installed files, and compare the exact progress
 * codes with what lies on disk. For the id, the notices and the batch check, an online request
 * opens with -10 and an offline one with -10.1.
 */
#include <filesystem>
#include <optional>

#include "App/GameManager.h"
#include "Classes/Network/NetworkTest.h"
#include "Common/ServiceProcess.h"
#include "Core/BackgroundWork.h"
#include "DataModule/Files/ZoFileIO.h"
#include "DataModule/Inventory/ZoInventoryWrapper.h"
#include "DataModule/Items/ZoItemReferenceWrapper.h"
#include "DataModule/Json.h"
#include "DataModule/ZoDataManager.h"
#include "Scene/Director.h"
#include "Wallets.h"

namespace nubbo {
namespace {

// Must stay the itemID that publishShop writes, or shopEdition looks up an item that is not there.
constexpr int kPirate = 201;
constexpr int kCoins = service::Wallets::kStartingCoins;

class RealServiceTest : public NetworkTest {
protected:
    void SetUp() override {
        publishShop(1);
        publishSkin("Pirate", "pirate 1");
        write(workshop / "notices/notices_en.json", R"({"list": [{"id": 1, "picture": "hello.png"}]})");
        write(workshop / "notices/hello.png", "picture");
        restartAll();
    }

    /// As ./play does it: the same database, on another port.
    void restartAll() {
        // emplace destroys the previous ServiceProcess before it constructs the next. The client
        // has to be launched again because the address has changed.
        service.emplace(workshop / "service.db",
                        std::vector<std::string>{"--packs", workshop / "packs", "--notices", workshop / "notices"});
        launch(service->address());
    }

    /// The edition shows in the pirate's tag and in the art.
    void publishShop(int edition) {
        // One number goes into both places: edition 2 gives the pirate tag 2 and the art text
        // "shop 2", so a test can tell that definitions and art were both replaced.
        const std::string number = std::to_string(edition);
        const std::string shop = workshop / "packs/Shop/";
        write(shop + kItemDefinitionArchive,
              archive(kItemDefinitionEntry,
                      R"({"itemDefinition": [{"itemID": 201, "typeID": 112, "ingameData": "Pirate", "tag": )" + number +
                          "}]}"));
        write(shop + kCatalogueArchive, archive("ZoShop_en.json", R"({"shopItem": [{"itemID": 201}]})"));
        write(shop + kShopArtArchive, archive("art", "shop " + number));
    }

    void publishSkin(const std::string& name, const std::string& art) {
        write(workshop / ("packs/" + name + "/" + kSkinArchive), archive("art", art));
        write(workshop / ("packs/" + name + "/" + kPostImageFile), "post");
    }

    void firstRun() {
        EXPECT_EQ(fetchId(), (Codes{-10, 2}));
        EXPECT_EQ(fetchNotices(), (Codes{-10, 2}));
        // The shop's three files raise the progress by a third each. The code -90.1 comes when the
        // shop pack is absent or incomplete; a complete but older one is updated without it.
        EXPECT_EQ(checkBatch(), (Codes{-10, -90.1f, -13, 0, 1.0f / 3, 2.0f / 3, 1, 2}));
    }

    void acquirePirate(bool wear) {
        ZoInventoryWrapper& inventory = *ZoDataManager::get()->getInventoryWrapper();
        ASSERT_TRUE(inventory.storeNewItemInInven(kPirate, 1, false));
        if (wear) inventory.moveItem(INVEN_AREA_INVEN, 0, INVEN_AREA_SKIN, -1);
        ASSERT_EQ(inventory.getEquipSkinItemID() == kPirate, wear);
        inventory.save();
    }

    static int shopEdition() { return ZoDataManager::get()->getItemReferenceWrapper()->getTagFromItemID(kPirate); }

    std::optional<tools::ServiceProcess> service;
};

TEST_F(RealServiceTest, AFirstRunLeavesEverythingReadableUnderTheNewId) {
    firstRun();
    EXPECT_TRUE(client().hasShopNewItem());
    EXPECT_EQ(shopEdition(), 1);
    EXPECT_EQ(installed(kDefaultSkinPack, kSkinArchive, "art"), "default skin");
    EXPECT_EQ(installed(kCreditSkinPack, kSkinArchive, "art"), "credit skin");
    EXPECT_EQ(installed(kShopPack, kShopArtArchive, "art"), "shop 1");
    // The contents match the published ones but the bytes do not: the client stores the archive in
    // another form than it was sent.
    EXPECT_NE(read(gameDir + "Shop/" + kShopArtArchive), read(workshop / "packs/Shop/" + kShopArtArchive));
    EXPECT_THAT(files(), testing::Each(testing::ContainsRegex("\\.(zoz|png)$")));

    restartAll();
    EXPECT_EQ(checkBatch(), (Codes{-10, 2}));
    EXPECT_FALSE(client().hasShopNewItem());
}

TEST_F(RealServiceTest, ByDefaultItDeliversTheBakedShopAndNotices) {
    service.emplace(workshop / "service.db");
    launch(service->address());
    firstRun();
    EXPECT_TRUE(ZoDataManager::get()->reloadItemRef());

    const Json::Value notices = *json::parse(read(gameDir + "Notice/noticeList.zoz"));
    EXPECT_FALSE(notices["list"].empty());
    for (const Json::Value& notice : notices["list"]) {
        EXPECT_EQ(download(notice["content"].asString(), kNoticeDir, "picture"), Codes{2});
        // A PNG file starts with the byte 0x89 followed by the letters PNG, hence the offset of 1.
        EXPECT_EQ(read(gameDir + "Notice/picture").substr(1, 3), "PNG");
    }
}

TEST_F(RealServiceTest, AnotherIdRemakesTheDefaultSkin) {
    firstRun();
    EXPECT_EQ(fetchId().back(), NET_PROGRESS_DONE);
    EXPECT_EQ(installed(kDefaultSkinPack, kSkinArchive, "art"), "default skin");
}

TEST_F(RealServiceTest, AStoredNoticeFindsItsPictureAfterTheServiceHasMoved) {
    firstRun();
    restartAll();
    const Json::Value stored = *json::parse(read(gameDir + "Notice/noticeList.zoz"));
    // The list was saved while the former process ran, so its entry has to lead to the picture at
    // the new address as well.
    EXPECT_EQ(download(stored["list"][0]["content"].asString(), kNoticeDir, "notice_1.png"), Codes{2});
    EXPECT_EQ(read(gameDir + "Notice/notice_1.png"), "picture");
}

TEST_F(RealServiceTest, AnUpdateFetchesTheChangedShopAndOwnedSkins) {
    firstRun();
    acquirePirate(false);
    EXPECT_EQ(fetchPack("Pirate"), (Codes{0, 0.5f, 1, 1, 2}));
    EXPECT_EQ(fetchPack("Pirate"), Codes{2});

    publishShop(2);
    publishSkin("Pirate", "pirate 2");
    restartAll();
    // Two packs share the progress evenly. The shop's three files each add a sixth up to 0.5, then
    // the Pirate's two files each add a quarter: 0.75 and 1.
    EXPECT_EQ(checkBatch(), (Codes{-10, -13, 0, 1.0f / 6, 2.0f / 6, 0.5f, 0, 0.75f, 1, 2}));
    EXPECT_EQ(shopEdition(), 2);
    EXPECT_EQ(installed("Pirate", kSkinArchive, "art"), "pirate 2");
    EXPECT_EQ(checkBatch(), (Codes{-10, 2}));
}

TEST_F(RealServiceTest, ARelayPassesOverCurrentAndNamelessPacksAndStopsAtAFailure) {
    publishSkin("Sailor & Co", "sailor");
    firstRun();
    EXPECT_EQ(fetchPacks({}), Codes{2});
    // Each of the four names owns a quarter, even the current Shop and the empty ones. The third
    // quarter runs from 0.5 to 0.75, so its two files report 0.625 and 0.75.
    EXPECT_EQ(fetchPacks({"Shop", "", "Sailor & Co", ""}), (Codes{0, 0.625f, 0.75f, 2}));
    EXPECT_EQ(installed("Sailor & Co", kSkinArchive, "art"), "sailor");
    EXPECT_EQ(fetchPacks({"Nobody", "Pirate"}), Codes{-108});
    EXPECT_FALSE(ZoFileIO::isPatchsetCompleteExist("Pirate"));
}

TEST_F(RealServiceTest, AnInterruptedUpdateKeepsTheOldFilesAndIsTakenUpAgain) {
    firstRun();
    const int version = ZoFileIO::getVersionFromPatchset(kShopPack);
    publishShop(2);
    // Code 1 comes before the last file has arrived, so killing the service on it still makes the
    // update fail. The code is recorded here too, since settle returns what was recorded.
    const auto killBeforeTheLastFile = [&](float code) {
        record(code);
        if (code == 1) service->stop(SIGKILL);
    };
    client().requestBatch(target, killBeforeTheLastFile, true);
    EXPECT_EQ(settle().back(), NET_PROGRESS_DOWNLOAD_FAILED);
    EXPECT_EQ(ZoFileIO::getVersionFromPatchset(kShopPack), version);
    EXPECT_EQ(installed(kShopPack, kShopArtArchive, "art"), "shop 1");
    EXPECT_EQ(checkBatch(false), (Codes{-10.1f, 2}));

    restartAll();
    EXPECT_EQ(checkBatch().back(), NET_PROGRESS_DONE);
    EXPECT_EQ(installed(kShopPack, kShopArtArchive, "art"), "shop 2");
}

TEST_F(RealServiceTest, AnOfflineStartWorksOnlyAfterAFirstRun) {
    EXPECT_EQ(fetchId(false), (Codes{-10.1f, -15}));
    EXPECT_EQ(checkBatch(false), (Codes{-10.1f, -12}));
    // A missing inventory outranks missing packs: the code turns from -12 to -15.
    std::filesystem::remove(gameDir + "Data/" + kInventoryArchive);
    EXPECT_EQ(checkBatch(false), (Codes{-10.1f, -15}));
    firstRun();
    const std::string notices = read(gameDir + "Notice/noticeList.zoz");

    service->stop();
    // The client starts anew against a stopped service, so it can use only what firstRun left on
    // disk.
    launch(service->address());
    EXPECT_EQ(fetchNotices(), (Codes{-10, -107}));
    EXPECT_EQ(fetchNotices(false), (Codes{-10.1f, 2}));
    EXPECT_EQ(checkBatch(), (Codes{-10, -105}));
    EXPECT_EQ(checkBatch(false), (Codes{-10.1f, 2}));
    EXPECT_EQ(shopEdition(), 1);
    EXPECT_EQ(read(gameDir + "Notice/noticeList.zoz"), notices);
    EXPECT_EQ(askWallet(COIN_REQUEST_BALANCE).type, E_EVENT_COIN_FAILED);
}

TEST_F(RealServiceTest, AWornSkinThatLostAFileBarsAnOfflineStartUntilItIsRepaired) {
    firstRun();
    acquirePirate(true);
    fetchPack("Pirate");
    // Losing one of the skin's two files makes the pack incomplete, and the repair fetches both
    // again, as the steps 0.5 and 1 show.
    std::filesystem::remove(gameDir + "Pirate/" + kPostImageFile);
    EXPECT_EQ(checkBatch(false), (Codes{-10.1f, -12}));
    EXPECT_EQ(checkBatch(), (Codes{-10, -13, 0, 0.5f, 1, 2}));
    EXPECT_EQ(checkBatch(false), (Codes{-10.1f, 2}));
}

TEST_F(RealServiceTest, AShopPackThatLostAFileIsFetchedAgainThoughItKeptItsVersion) {
    firstRun();
    std::filesystem::remove(gameDir + "Shop/" + kShopArtArchive);
    restartAll();
    EXPECT_EQ(checkBatch(false), (Codes{-10.1f, -12}));
    // The service still offers edition 1, so the version alone would call the pack current. The
    // missing file brings the same codes as a first run.
    EXPECT_EQ(checkBatch(), (Codes{-10, -90.1f, -13, 0, 1.0f / 3, 2.0f / 3, 1, 2}));
    EXPECT_TRUE(ZoFileIO::isPatchsetCompleteExist(kShopPack));
    EXPECT_EQ(shopEdition(), 1);
}

TEST_F(RealServiceTest, TheWalletAnswersWithEvents) {
    fetchId();
    // The steps build on one another, so their order matters. Spending 30 leaves kCoins - 30; the
    // refused unlock and the negative amount change nothing; the daily coin then gives kCoins - 30
    // + 1 = kCoins - 29. Answers other than success carry a balance of 0.
    const struct {
        int request;
        std::string coin;
        E_EVENT_TYPE type;
        int balance;
    } steps[] = {
        {COIN_REQUEST_BALANCE, "", E_EVENT_COIN_SUCCESS, kCoins},
        {COIN_REQUEST_SPEND, "30", E_EVENT_COIN_SUCCESS, kCoins - 30},
        {COIN_REQUEST_UNLOCK, "9999", E_EVENT_COIN_NOT_ENOUGH, 0},
        {COIN_REQUEST_SPEND, "-1", E_EVENT_COIN_FAILED, 0},
        {COIN_REQUEST_DAILY, "", E_EVENT_COIN_SUCCESS, kCoins - 29},
        {COIN_REQUEST_DAILY, "", E_EVENT_COIN_ALREADY_GIVEN, 0},
    };
    for (const auto& step : steps) {
        const Event event = askWallet(step.request, step.coin);
        EXPECT_EQ(event.type, step.type);
        EXPECT_EQ(event.intParam[0], step.request);
        EXPECT_EQ(event.intParam[1], step.balance);
        EXPECT_EQ(event.strParam[0].empty(), step.type == E_EVENT_COIN_SUCCESS);
    }
    client().requestEventSkinCheck(&listener, "Pirate");
    settle();
    EXPECT_EQ(listener.events.back().type, E_EVENT_EVENTSKIN_NOT_WON);
}

TEST_F(RealServiceTest, EveryLockIsReleasedHoweverRequestsOverlap) {
    fetchId();
    const auto ask = [&] { client().requestCoinStuff(COIN_REQUEST_BALANCE, &listener); };
    client().requestCoinStuff(0, &listener);
    EXPECT_FALSE(GameManager::get()->isScreenLocked());

    // The first is dropped. The third starts while the answer to the second waits for its frame, and the fourth from
    // inside the delivery of the third.
    ask();
    ask();
    // This ends the background part only. After one more frame the answer is still undelivered, so
    // the lock has to hold.
    BackgroundWork::waitForAll(60);
    Director::get().step();
    EXPECT_TRUE(listener.events.empty());
    EXPECT_TRUE(GameManager::get()->isScreenLocked());
    ask();
    Director::get().step();
    listener.onNext = ask;
    settle();
    // Four calls of ask bring three events, because the dropped one brings none.
    EXPECT_EQ(listener.events.size(), 3u);
    EXPECT_FALSE(GameManager::get()->isScreenLocked());
}

}  // namespace
}  // namespace nubbo
