// Whether the shipped content lets a player earn the achievements whose reach rests on numbers: the stars and candy
// that the stages offer, the stages and bosses that are named, and the goods that the shop sells.
#include <gmock/gmock.h>

#include <map>
#include <set>
#include <sstream>

#include "DataModule/Achievements/ZoAchieveWrapper.h"
#include "DataModule/Items/ZoShop.h"
#include "DataModule/Progress/ZoChapterWrapper.h"
#include "DataModule/ZoDataManager.h"
#include "Drive/Driver.h"
#include "Pilot/Journey.h"
#include "Play/PlayManager/PlayManager.h"
#include "Wallets.h"

namespace nubbo {
namespace {

using testing::IsSupersetOf;

/// What a first playthrough of every stage in order must earn, whatever the fights: the named clears and bosses,
/// every star step (the highest asks for 249 of the stages' 270), every step of a clear's candy (the richest
/// route must bring 5,000) and the candy gathered in all up to 100,000.
constexpr AchievementId kEarnedByOnePlaythrough[] = {
    ACHIEVE_CLEAR_1_1,         ACHIEVE_CLEAR_1_10,        ACHIEVE_CLEAR_2_1,          ACHIEVE_CLEAR_2_2,
    ACHIEVE_CLEAR_3_1,         ACHIEVE_CLEAR_4_1,         ACHIEVE_CLEAR_4_2,          ACHIEVE_CLEAR_5_1,
    ACHIEVE_BOSS1_CLEAR,       ACHIEVE_BOSS2_CLEAR,       ACHIEVE_BOSS3_CLEAR,        ACHIEVE_BOSS4_CLEAR,
    ACHIEVE_BOSS5_CLEAR,       ACHIEVE_STARS_5,           ACHIEVE_STARS_30,           ACHIEVE_STARS_65,
    ACHIEVE_STARS_101,         ACHIEVE_STARS_150,         ACHIEVE_STARS_249,          ACHIEVE_RUN_CANDY_1000,
    ACHIEVE_RUN_CANDY_2000,    ACHIEVE_RUN_CANDY_3000,    ACHIEVE_RUN_CANDY_4000,     ACHIEVE_RUN_CANDY_5000,
    ACHIEVE_TOTAL_CANDY_10000, ACHIEVE_TOTAL_CANDY_50000, ACHIEVE_TOTAL_CANDY_100000, ACHIEVE_PLAY_30,
};

std::vector<int> held() {
    std::vector<int> ids;
    const ZoAchieveWrapper& achievements = *ZoDataManager::get()->getAchieveWrapper();
    for (const ZoAchieve& achievement : achievements.getAchieveList())
        if (achievements.isOwnAchievement(achievement.id)) ids.push_back(achievement.id);
    return ids;
}

TEST(AchievementReach, OnePlaythroughByTouchEarnsTheClearStarAndCandyAchievements) {
    tools::Driver game;
    std::ostringstream log;
    const tools::JourneyReport report = tools::playJourney(game, log);
    ASSERT_TRUE(report.sawEnding) << log.str();

    EXPECT_THAT(held(), IsSupersetOf(kEarnedByOnePlaythrough)) << log.str();
    EXPECT_EQ(report.achievementsHeld + std::ssize(report.achievementsMissing), report.achievementsListed);
    EXPECT_EQ(report.achievementsHeld, std::ssize(held()));
}

/// The goods that achievements name: the utility items to buy ten of, the forms' upgrades and the third item slot to
/// take to the top, the bag to grow to three pages, and the fifteen skins that have an achievement each.
/// The skins are in the order of their achievements.
constexpr int kNamedGoods[] = {
    ITEM_HASTE,
    ITEM_HEAL,
    ITEM_CLOUD,
    ITEM_MAGNET,
    ITEM_DOUBLE,
    ITEM_INVISIBLE,
    ITEM_TANK_LV2,
    ITEM_TANK_LV3,
    ITEM_ROCKET_LV2,
    ITEM_ROCKET_LV3,
    ITEM_VISION_LV2,
    ITEM_VISION_LV3,
    ITEM_EQUIP_SLOT,
    ITEM_INVEN_PAGE,
    208,
    226,
    202,
    222,
    219,
    218,
    228,
    229,
    230,
    205,
    207,
    221,
    225,
    224,
    227,
};
/// For the wardrobe achievements, which count the skins that the player owns.
constexpr int kMostSkinsAsked = 20;
constexpr int kFewerSkinsAsked = 10;
constexpr int kStarsAStage = 3;

bool isPaidWithWhatPlayGives(BuyType type) {
    // Coins come from the wallet that each install starts with and from the daily stage's bonus; an event skin only
    // from the service's draw.
    return type == BUY_TYPE_CANDY || type == BUY_TYPE_COIN;
}

TEST(AchievementReach, EveryGoodThatAnAchievementNamesIsSoldAndUnlockedByPlay) {
    tools::Driver game;
    game.prepare();
    const PlayManager& play = *PlayManager::get();
    int starsOnOffer = 0;
    for (int chapter = 0; chapter < play.getChapterCount(); ++chapter)
        starsOnOffer += kStarsAStage * play.getStageCount(chapter);

    const ZoShop& shop = *ZoDataManager::get()->getShop();
    std::map<int, std::vector<const ZoItemShop*>> offers;
    for (const ZoShop::Entries* list : {&shop.getUtilItems(), &shop.getUpgradeItems(), &shop.getSkinItems()})
        for (const Ref<ZoItemShop>& entry : *list)
            if (!entry->isHidden() && isPaidWithWhatPlayGives(entry->getBuyType()))
                for (const int id : entry->getItemIDs()) offers[id].push_back(entry.get());

    // A good sold for coins alone is paid out of the wallet that each install starts with, at the sale that comes
    // to each in turn; a hatch is counted at one try.
    const auto lowestPrice = [](const ZoItemShop* offer) {
        const int sale = offer->getPrice(true);
        return sale >= 0 ? std::min(sale, offer->getPrice(false)) : offer->getPrice(false);
    };
    int coinsNeeded = 0;
    for (const int id : kNamedGoods) {
        const auto isForCandy = [](const ZoItemShop* offer) { return offer->getBuyType() == BUY_TYPE_CANDY; };
        if (std::ranges::any_of(offers[id], isForCandy)) continue;
        for (const ZoItemShop* offer : offers[id]) coinsNeeded += lowestPrice(offer);
    }
    EXPECT_LE(coinsNeeded, service::Wallets::kStartingCoins);

    const auto canBeUnlocked = [&](const ZoItemShop& offer) {
        switch (offer.getLockType()) {
            case LOCK_TYPE_STARS: return offer.getLockValue() <= starsOnOffer;
            case LOCK_TYPE_CHAPTER: return offer.getLockValue() <= play.getChapterCount();
            default: return true;
        }
    };
    for (const int id : kNamedGoods) {
        SCOPED_TRACE(id);
        ASSERT_FALSE(offers[id].empty()) << "not sold for candy or coins";
        EXPECT_TRUE(std::ranges::all_of(offers[id], [&](const ZoItemShop* offer) { return canBeUnlocked(*offer); }));
    }

    std::set<int> skins, skinsForCandy;
    for (const auto& [id, itsOffers] : offers) {
        if (id <= ITEM_SKIN_BASE) continue;
        skins.insert(id);
        if (std::ranges::any_of(itsOffers,
                                [](const ZoItemShop* offer) { return offer->getBuyType() == BUY_TYPE_CANDY; }))
            skinsForCandy.insert(id);
    }
    EXPECT_GE(std::ssize(skins), kMostSkinsAsked);
    EXPECT_GE(std::ssize(skinsForCandy), kFewerSkinsAsked);
}

}  // namespace
}  // namespace nubbo
