// What every place that sells something says and tells about it.
#pragma once

#include <string>

#include "Architect/Event.h"
#include "DataModule/Items/ZoItemShop.h"

namespace nubbo {

/// For the price fonts, which draw "c" as a candy and "d" as a coin. Empty for what has no price.
std::string getPriceText(const ZoItemShop& entry, bool onSale);

/// The message that explains why a purchase was refused.
const char* getRefusalMessageKey(ItemResult result);

/// Tells analytics of a completed purchase.
void trackPurchase(const ZoItemShop& entry);

/// A form's new level is the one played with from now on.
void playWithUpgrade(int id);

/// Sends again, under its name, a coin spend that an earlier run left without its answer. The screens that sell call
/// it as they enter, and pass the wallet's answers to finishResumedSpend.
void resumeCoinSpend(EventListener* listener);
/// When this answers the resumed spend: delivers what was paid for as the first answer would have, and forgets the
/// spend unless the service could not be reached. Returns whether it was that answer.
bool finishResumedSpend(const Event& answer);

}  // namespace nubbo
