// How an entry of the catalogue looks in the list.
#pragma once

#include "Architect/CCScrollLayerButton.h"

namespace nubbo {

class ZoItemShop;

Ref<CCScrollLayerButton> makeShopRow(const ZoItemShop& entry, bool onSale, CCScrollLayerButton::TapCallback onTap);

/// Whether the entry's row has a padlock, which makes a tap on it an early unlock and not a purchase.
bool showsLock(const ZoItemShop& entry);

}  // namespace nubbo
