// The player's own documents: the only ones that the game writes, each the one entry of its archive in "Data".
#pragma once

#include <string>
#include <vector>

#include "DataModule/Archive/PackFiles.h"

namespace nubbo {

enum class PlayerDocument { Options, Progress, Inventory, Achievements };

struct DocumentPlace {
    const char* archive;
    const char* entry;
};

/// A row a document, in the order of `PlayerDocument`. Each player document is built from its row, and a launch binds
/// what a first run left under no id by the same rows, so that a new document cannot be left out of either.
inline constexpr DocumentPlace kPlayerDocuments[] = {
    {kOptionArchive, "ZoOption.json"},
    {kProgressArchive, "ZoChapterWrapper.json"},
    {kInventoryArchive, "ZoInventoryWrapper.json"},
    {kAchievementArchive, "ZoAchieveWrapper.json"},
};

constexpr const DocumentPlace& placeOf(PlayerDocument document) {
    return kPlayerDocuments[static_cast<int>(document)];
}

/// Their archives, every one that a commit of the player's folder may write.
std::vector<std::string> playerArchives();

/// Finishes a commit of the documents that a kill cut short, or takes away what one left before it was decided. Runs
/// first at every launch, since what it finds may be half of a commit.
void settlePlayerDocuments();

/// A first run has the shell store the new id before it saves the documents again under it. Killed in between, it
/// leaves them under no id: this binds them to the id, and must run before anything reads them and finds them
/// unreadable. Documents already under the id, or under no id at all, are left as they are, and so are all of them
/// while a commit that the launch could not finish waits beside them. A document left unbound, or that could not be
/// read here, is still read under no id when it is loaded, and bound by its next save.
void bindPlayerDocumentsSavedBeforeTheID(const std::string& id);

}  // namespace nubbo
