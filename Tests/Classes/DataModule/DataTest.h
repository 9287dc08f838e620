#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "Common/TempDir.h"
#include "Core/Clock.h"
#include "Core/Platform.h"
#include "DataModule/Achievements/ZoAchieveWrapper.h"
#include "DataModule/Files/ZoFileIO.h"
#include "DataModule/Inventory/ZoInventoryWrapper.h"
#include "DataModule/Items/ZoShop.h"
#include "DataModule/Progress/ZoChapterWrapper.h"
#include "DataModule/ZoDataManager.h"

namespace nubbo {

/// A new player's documents without any screen, in a game of two chapters whose third stages are bosses.
class DataTest : public testing::Test {
protected:
    static constexpr char kId[] = "0123456789abcdef0123456789abcdef";
    static constexpr int kBossStage = 2;
    static constexpr int kSkin = 208;

    DataTest();
    ~DataTest() override;

    /// Ends the game without saving, and starts the next.
    void relaunch(const std::string& id = kId);
    void setChapterCount(int count);
    /// A shop pack with these rows, in which the utility items, the upgrades, kSkin and candy pack 601 are defined.
    void installShop(const std::string& rows);

    static ZoChapterWrapper& progress() { return *ZoDataManager::get()->getChapterWrapper(); }
    static ZoInventoryWrapper& inventory() { return *ZoDataManager::get()->getInventoryWrapper(); }
    static ZoAchieveWrapper& achievements() { return *ZoDataManager::get()->getAchieveWrapper(); }
    static ZoShop& shop() { return *ZoDataManager::get()->getShop(); }
    /// In the order of the list of definitions.
    static std::vector<int> earned();

    static std::string pathOf(const std::string& dataFile);
    static std::string read(const std::string& path);
    static void write(const std::string& path, const std::string& bytes);
    static void writeDocument(const std::string& dir, const std::string& archive, const std::string& entry,
                              std::string text);

    tools::TempDir home;
    const std::string package = home / "package/";
    /// 2023-12-31 14:00 UTC: an hour before the game's new year.
    VirtualClock clock{1'704'031'200};

private:
    void quit();
};

}  // namespace nubbo
