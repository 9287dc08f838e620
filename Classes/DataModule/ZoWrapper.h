#pragma once

#include <json/forwards.h>

#include <initializer_list>
#include <string>

#include "DataModule/PlayerDocuments.h"

namespace nubbo {

/// The base of every document: JSON kept as one entry of a keyed archive in the player's folder.
///
/// The player's documents reach the disk in the order in which they were saved. A save that fails is held in memory,
/// as the document was when it was saved, and every later save, of any document, first writes what is held, oldest
/// first; while the oldest still fails, the later save is held behind it. So the disk always holds the saves up to
/// some moment and none after it, and a price never reaches it before its goods. What is held is written by the next
/// save that works, and by the orderly end, which saves every document.
class ZoWrapper {
public:
    /// A document of a downloaded pack, which the game reads and never writes.
    ZoWrapper(std::string directory, std::string archive, std::string entry);
    /// One of the player's own.
    explicit ZoWrapper(PlayerDocument document);
    ZoWrapper(const ZoWrapper&) = delete;
    ZoWrapper& operator=(const ZoWrapper&) = delete;
    /// What it still holds is lost: the orderly end saves first.
    virtual ~ZoWrapper();

    /// Fills the fields from its newest save: the file, or a save that is held.
    virtual bool load() = 0;
    /// Replaces the fields by what `load` reads now, or else by the defaults. Writes nothing.
    virtual bool reload();
    /// True when this save, and every one made before it, is on disk. Otherwise the save is held, the player is told
    /// (the callers need not), and the earlier file is still there.
    virtual bool save() = 0;
    virtual void clear() = 0;
    /// Puts in what a new player starts with.
    virtual void init() {}

    /// Saves each in turn, as one change: the goods of a purchase, say, and then what was paid for them. True when all
    /// are on disk.
    static bool saveInOrder(std::initializer_list<ZoWrapper*> documents);

protected:
    /// What a player document does when it is built: it loads, or else starts afresh and saves that.
    void loadOrCreate();

    bool readDocument(Json::Value& document) const;
    /// For a document that comes in a downloaded pack: one that cannot be read has the pack downloaded again.
    bool readPackDocument(Json::Value& document) const;
    /// Writes the saves held before this one, and then this one. A file that failed to load is not overwritten, but
    /// first set aside under another name.
    bool writeDocument(Json::Value& document);

private:
    /// Oldest first; true when nothing is held any more.
    static bool writeHeldSaves();
    bool isHeld() const;

    bool loadOrInit();
    bool replaceArchive(Json::Value& document);

    std::string directory_;
    std::string archive_;
    std::string entry_;
    bool fileUnreadable_ = false;
};

}  // namespace nubbo
