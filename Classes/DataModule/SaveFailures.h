// Where every failed save of a player's document is told, so that no caller has to remember to tell the player.
#pragma once

#include <functional>

namespace nubbo {

/// Called once for each document whose save failed. The game sets it for as long as it can show the player an
/// alert; without one, a failure is only logged.
void setSaveFailureListener(std::function<void()> listener);

/// For the documents' writer alone.
void reportSaveFailure();

}  // namespace nubbo
