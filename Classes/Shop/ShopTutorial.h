// The guided first visit: buy an item, open the bag, take an item out of its slot, and equip one.
//
// A step's mask takes no touches. Showing a step switches the whole screen off, and whoever shows it switches the one
// control under the hole on again. Where that control does not exist, the tutorial ends, so nobody is ever trapped.
#pragma once

namespace nubbo {

class ShopScene;

/// The first step is the selection screen's.
enum class ShopTutorialStep { TapRow = 2, ConfirmPurchase, OpenBag, TapSlot, Unequip, TapCell, Equip };

bool isShopTutorialRunning();
void showTutorialStep(ShopScene& scene, ShopTutorialStep step);
/// Leaves the screen switched off.
void hideTutorialStep(ShopScene& scene);
/// Saves the tutorial as done, and gives the screen back to the player.
void endTutorial(ShopScene& scene);

}  // namespace nubbo
