// Upgrades, and the offer of one on the selection screen.
#include <cstdlib>

#include "DataModule/Achievements/AchievementId.h"
#include "DataModule/Inventory/ZoInventoryWrapper.h"
#include "DataModule/Items/ZoShop.h"
#include "DataModule/Progress/ZoChapterWrapper.h"
#include "DataModule/ZoDataManager.h"

namespace nubbo {
namespace {

/// Each upgrade but the inventory page can be bought this often.
constexpr int kUpgradeSteps = 2;
// Counts pages and not purchases: init gives the first page, so the second one bought reaches it.
constexpr int kPagesForAchievement = 3;

constexpr int kCallsPerSuggestion = 20;
/// The counter is saved halfway, so that a game that is never ended in order still gets to the next offer.
constexpr int kSuggestionSaveCount = 10;

// The id of the second step must directly follow firstStep, since pickUpgradeSuggestion adds the
// level to it.
struct FormOffer {
    UpgradeSuggestion suggestion;
    ItemId firstStep;
};

constexpr FormOffer kFormOffers[] = {{UPGRADE_SUGGEST_ROCKET, ITEM_ROCKET_LV2},
                                     {UPGRADE_SUGGEST_TANK, ITEM_TANK_LV2},
                                     {UPGRADE_SUGGEST_VISION, ITEM_VISION_LV2}};

/// Only an upgrade that has been earned is news; one that was never locked is not suggested.
bool isWorthSuggesting(const ZoItemShop& entry, const ZoInventoryWrapper& inventory) {
    const ZoChapterWrapper& progress = *ZoDataManager::get()->getChapterWrapper();
    const int price = entry.getPrice(false);
    // The price is checked against the currency the entry is sold for; an entry with another buy
    // type is not suggested.
    const bool affordable = (entry.getBuyType() == BUY_TYPE_CANDY && progress.checkCandy(price)) ||
                            (entry.getBuyType() == BUY_TYPE_COIN && inventory.checkCoin(price));
    const bool hasLock = entry.getLockType() == LOCK_TYPE_STARS || entry.getLockType() == LOCK_TYPE_CHAPTER;
    return affordable && hasLock && !entry.isLockedBy(progress);
}

}  // namespace

// Both steps of a form lead to the same upgrade, whose count tells them apart. kUpgradeCount
// stands for an id that is no upgrade and must not be used as an index.
ZoInventoryWrapper::Upgrade ZoInventoryWrapper::upgradeOf(int id) {
    switch (id) {
        case ITEM_TANK_LV2:
        case ITEM_TANK_LV3: return kTank;
        case ITEM_ROCKET_LV2:
        case ITEM_ROCKET_LV3: return kRocket;
        case ITEM_VISION_LV2:
        case ITEM_VISION_LV3: return kVision;
        case ITEM_EQUIP_SLOT: return kEquipSlots;
        case ITEM_HP: return kHitPoints;
        default: return kUpgradeCount;
    }
}

// Pages are counted from the second on, so one page is level 0. An id that is no upgrade gives -1.
int ZoInventoryWrapper::getUpgradeLevel(int id) const {
    if (id == ITEM_INVEN_PAGE) return getInventoryPageCount() - 1;
    const Upgrade upgrade = upgradeOf(id);
    return upgrade == kUpgradeCount ? -1 : upgrades_[upgrade].getCount();
}

// Pages have no top level.
bool ZoInventoryWrapper::isUpgradeLevelMax(int id) const {
    return id != ITEM_INVEN_PAGE && getUpgradeLevel(id) >= kUpgradeSteps;
}

bool ZoInventoryWrapper::upgradeUpgradeItem(int id, bool quiet) {
    if (id == ITEM_INVEN_PAGE) {
        inventory_.makeNewEmptyPage();
        if (getInventoryPageCount() == kPagesForAchievement) awardAchievement(ACHIEVE_THREE_PAGES);
        return true;
    }

    const Upgrade upgrade = upgradeOf(id);
    if (upgrade == kUpgradeCount) return false;
    // Adds a step without checking for the top; the id does not say which step is bought.
    upgrades_[upgrade].setCount(upgrades_[upgrade].getCount() + 1);
    if (upgrade == kEquipSlots && !quiet) ++newEquipSlotMarks_;
    // Hit points must leave here, as the table below has no award for them.
    if (upgrade == kHitPoints || !isUpgradeLevelMax(id)) return true;

    // Indexed by Upgrade, so the order must be that of its values.
    constexpr AchievementId kTopLevelAwards[] = {ACHIEVE_ROCKET_MAX, ACHIEVE_TANK_MAX, ACHIEVE_VISION_MAX,
                                                 ACHIEVE_EQUIP_SLOTS_MAX};
    awardAchievement(kTopLevelAwards[upgrade]);
    // Whichever form is completed last brings this award: with rocket and tank at 2, taking vision
    // from 1 to 2 gives both its own and this one.
    if (upgrade != kEquipSlots && isUpgradeLevelMax(ITEM_ROCKET_LV2) && isUpgradeLevelMax(ITEM_TANK_LV2) &&
        isUpgradeLevelMax(ITEM_VISION_LV2))
        awardAchievement(ACHIEVE_ALL_FORMS_MAX);
    return true;
}

// A counter of 0 means that an offer is due. Once one is made it goes to 1, and the next 19 calls
// only count on, the last from 19 back to 0. If there is nothing to offer it stays 0, and the next
// call tries again.
UpgradeSuggestion ZoInventoryWrapper::getUpgradePopupTag() {
    if (upgradePopupCount_ == kSuggestionSaveCount) save();
    if (upgradePopupCount_ != 0) {
        upgradePopupCount_ = (upgradePopupCount_ + 1) % kCallsPerSuggestion;
        return UPGRADE_SUGGEST_NONE;
    }
    const UpgradeSuggestion suggestion = pickUpgradeSuggestion();
    if (suggestion != UPGRADE_SUGGEST_NONE) upgradePopupCount_ = 1;
    return suggestion;
}

UpgradeSuggestion ZoInventoryWrapper::pickUpgradeSuggestion() const {
    std::vector<UpgradeSuggestion> candidates;
    for (const FormOffer& form : kFormOffers) {
        const int bought = getUpgradeLevel(form.firstStep);
        if (bought < 0 || bought >= kUpgradeSteps) continue;
        // Level 0 looks up the form's first step and level 1 its second.
        const ZoItemShop* entry = ZoDataManager::get()->getShop()->getUpgradeItem(form.firstStep + bought);
        if (entry && isWorthSuggesting(*entry, *this)) candidates.push_back(form.suggestion);
    }
    // Also keeps the remainder below from dividing by zero.
    if (candidates.empty()) return UPGRADE_SUGGEST_NONE;
    return candidates[static_cast<std::size_t>(lrand48()) % candidates.size()];
}

}  // namespace nubbo
