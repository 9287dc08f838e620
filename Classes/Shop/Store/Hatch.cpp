/*
 * Decides what an egg holds with one roll for the skin and, if that fails, a second for the
 * consolation.
 */
#include "Shop/Store/Hatch.h"

#include <cstdlib>

#include "App/Analytics.h"
#include "Core/Clock.h"
#include "Core/Format.h"
#include "Shop/ShopData.h"

namespace nubbo {
namespace {

constexpr int kInvisiblePercent = 30;
constexpr int kDoublePercent = 30;

int drawConsolation() {
    // Rolls 0 to 29 give ITEM_INVISIBLE, 30 to 59 ITEM_DOUBLE, and 60 to 99 ITEM_MAGNET.
    const auto roll = lrand48() % 100;
    if (roll < kInvisiblePercent) return ITEM_INVISIBLE;
    return roll < kInvisiblePercent + kDoublePercent ? ITEM_DOUBLE : ITEM_MAGNET;
}

}  // namespace

HatchOutcome drawHatch(const ZoItemShop& entry) {
    srand48(static_cast<long>(currentSeconds()));
    // With a tag of 50, rolls 0 to 49 of 1000 succeed, which is 5 percent.
    const bool hatched = lrand48() % 1000 < entry.getTag();
    // An egg with no item holds neither its skin nor a consolation.
    if (!shop::hasItems(entry)) return {};
    Analytics::trackEvent("hatch", hatched ? "hatch_success" : "hatch_fail", format("shopID_%d", entry.getShopID()));
    if (!hatched) return {drawConsolation()};

    const int id = shop::getFirstItemID(entry);
    return {id >= HATCH_SKIN_SPROUT && id <= HATCH_SKIN_DINO ? id : ITEM_MAGNET};
}

}  // namespace nubbo
