// What every place that sells something says and tells about it.
#pragma once

#include <string>

#include "DataModule/Items/ZoItemShop.h"

namespace nubbo {

/// For the price fonts, which draw "c" as a candy and "d" as a coin. Empty for what has no price.
std::string getPriceText(const ZoItemShop& entry, bool onSale);

/// The message that explains why a purchase was refused.
const char* getRefusalMessageKey(ItemResult result);

/// Tells analytics of a completed purchase.
void trackPurchase(const ZoItemShop& entry);

}  // namespace nubbo
