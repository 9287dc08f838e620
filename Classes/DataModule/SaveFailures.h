// Where the player's documents tell of what they could not do, a save or a read, so that no caller has to remember to
// tell the player.
#pragma once

#include <functional>
#include <string>

namespace nubbo {

/// Called once for each document whose save failed. The game sets it for as long as it can show the player an
/// alert; without one, a failure is only logged.
void setSaveFailureListener(std::function<void()> listener);

/// For the documents' writer alone.
void reportSaveFailure();

/// Called with the archive's name for each player document that is there and could not be read. The document shows
/// a new player's fields in place of the player's and refuses to be saved, so the game must not go on with it.
void setUnreadableDocumentListener(std::function<void(const std::string& archive)> listener);

/// For the documents' reader alone.
void reportUnreadableDocument(const std::string& archive);

}  // namespace nubbo
