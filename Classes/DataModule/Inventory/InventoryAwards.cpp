// The achievements for buying utility items and skins.
#include <numeric>

#include "DataModule/Achievements/AchievementId.h"
#include "DataModule/Counting.h"
#include "DataModule/Inventory/ZoInventoryWrapper.h"

namespace nubbo {
namespace {

constexpr int kBuysOfOneItem = 10;
constexpr int kBuysOfAllItems = 100;

/// By item, from ITEM_HASTE on.
constexpr AchievementId kItemAwards[] = {ACHIEVE_BUY_HASTE,  ACHIEVE_BUY_HEAL,   ACHIEVE_BUY_CLOUD,
                                         ACHIEVE_BUY_MAGNET, ACHIEVE_BUY_DOUBLE, ACHIEVE_BUY_INVISIBLE};

/// The skins that have an achievement, in the order of those from ACHIEVE_SKIN_FIRST on.
constexpr int kAwardedSkins[] = {208, 226, 202, 222, 219, 218, 228, 229, 230, 205, 207, 221, 225, 224, 227};

// The skin being bought is not stored yet when the owned ones are counted.
constexpr int kSkinsBeforeTheTenth = 9;
constexpr int kSkinsBeforeTheTwentieth = 19;

}  // namespace

void ZoInventoryWrapper::checkUtilItemBuyCount(int id, int count) {
    if (!isUtilItem(id)) return;
    int& bought = utilBuyCounts_[id - ITEM_HASTE];
    bought = saturatingAdd(bought, count);
    if (bought >= kBuysOfOneItem) awardAchievement(kItemAwards[id - ITEM_HASTE]);
    if (std::accumulate(utilBuyCounts_.begin(), utilBuyCounts_.end(), 0, saturatingAdd) >= kBuysOfAllItems)
        awardAchievement(ACHIEVE_BUY_100_ITEMS);
}

void ZoInventoryWrapper::checkSkinItemBuy(int id) {
    for (int index = 0; index < std::ssize(kAwardedSkins); ++index)
        if (kAwardedSkins[index] == id) awardAchievement(ACHIEVE_SKIN_FIRST + index);

    const int owned = getTotalSkinCount();
    if (owned >= kSkinsBeforeTheTwentieth) awardAchievement(ACHIEVE_SKINS_20);
    if (owned >= kSkinsBeforeTheTenth) awardAchievement(ACHIEVE_SKINS_10);
}

}  // namespace nubbo
