/*
 * Works out what an offer costs and whether the player's progress still locks it.
 */
#include "DataModule/Items/ZoItemShop.h"

#include "DataModule/Counting.h"
#include "DataModule/Progress/ZoChapterWrapper.h"

namespace nubbo {

int ZoItemShop::getPrice(bool onSale) const {
    // Exactly representable, and as good as unpayable.
    constexpr float kHighestPrice = 2e9f;
    return static_cast<int>(std::clamp(onSale ? salePrice_ : buyPrice_, -kHighestPrice, kHighestPrice));
}

bool ZoItemShop::isLockedBy(const ZoChapterWrapper& progress) const {
    switch (lockType_) {
        // The total counts half stars: 7 make 3.5 and still fail a lock of 4, while 8 open it.
        case LOCK_TYPE_STARS: return progress.getTotalStarCount() / 2.0 < lockValue_;
        case LOCK_TYPE_CHAPTER: return !progress.isChapterClear(saturatingAdd(lockValue_, -1));
        default: return false;
    }
}

}  // namespace nubbo
