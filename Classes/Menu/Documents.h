// Short ways to the player's documents, which the menu screens consult all the time.
#pragma once

#include "DataModule/ZoDataManager.h"

namespace nubbo::menu {

inline ZoChapterWrapper& progress() {
    return *ZoDataManager::get()->getChapterWrapper();
}
inline ZoInventoryWrapper& inventory() {
    return *ZoDataManager::get()->getInventoryWrapper();
}
inline ZoAchieveWrapper& achievements() {
    return *ZoDataManager::get()->getAchieveWrapper();
}

}  // namespace nubbo::menu
