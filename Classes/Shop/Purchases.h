// What every place that sells something says and tells about it.
#pragma once

#include <string>

#include "Architect/Event.h"
#include "DataModule/Inventory/ZoInventoryWrapper.h"
#include "DataModule/Items/ZoItemShop.h"

namespace nubbo {

/// For the price fonts, which draw "c" as a candy and "d" as a coin. Empty for what has no price.
std::string getPriceText(const ZoItemShop& entry, bool onSale);

/// The message that explains why a purchase was refused.
const char* getRefusalMessageKey(ItemResult result);

/// Who sold it: each tells analytics of its own kinds of goods only.
enum class Seller { ShopPage, MiniShop };
/// Tells analytics of a completed purchase.
void trackPurchase(const ZoItemShop& entry, Seller seller);

/// A form's new level is the one played with from now on.
void playWithUpgrade(int id);

/// Sends again, under its name, a coin spend that an earlier run left without its answer. The screens that sell call
/// it as they enter, and pass the wallet's answers to finishResumedSpend.
void resumeCoinSpend(EventListener* listener);
/// When this answers the resumed spend: delivers what was paid for as the first answer would have, and forgets the
/// spend unless the service could not be reached. Returns whether it was that answer.
bool finishResumedSpend(const Event& answer);

/// Whether a screen that settles spends may offer this coin payment now. While another one, which the service may
/// have made, is unsettled it may not: that one is sent again for the listener to settle, and the screen makes its
/// offer once finishResumedSpend has done so. When it cannot be sent, the player is told that the wallet is out of
/// reach.
bool mayOfferCoinSpend(const CoinSpend& next, EventListener* listener);

/// Tells the player that the coin wallet could not be reached.
void tellWalletOutOfReach();
/// Tells the player why a coin spend was not sent.
void tellWhyNotSent(SpendRequest refusal);

}  // namespace nubbo
