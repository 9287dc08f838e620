#pragma once

#include <json/forwards.h>

#include <initializer_list>
#include <string>

#include "DataModule/Files/ZoFileIO.h"
#include "DataModule/PlayerDocuments.h"

namespace nubbo {

/// The base of every document: JSON kept as one entry of a keyed archive in the player's folder.
///
/// The player's documents reach the disk in commits: a save writes its document together with every save that is
/// held, and a kill at any moment leaves all of a commit on the disk or none of it, once the next launch has settled
/// it (`settlePlayerDocuments`). A save that fails is held in memory, as the document was when it was saved, one copy
/// a document, and a later save of any document writes it too. So the disk holds the saves up to some moment and none
/// after it, and a purchase saved with `saveTogether` is on it whole or not at all. What is held is written by the
/// next save that works, and by the orderly end. A commit that was decided and could not be finished is finished by
/// the next save before anything else is written, and until then its documents are read as it left them.
///
/// A player document whose file is there and cannot be read now, even when tried again, is neither started afresh nor
/// set aside, and refuses every save until a load reads it: the game is told (`reportUnreadableDocument`), and goes
/// on only once `readAgainIfUnread` has read it.
/// Only a file that was read whole and found bad is set aside and started afresh. A file that a first run saved before
/// the install had its id reads under no key too, and its next save binds it to the id.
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
    /// A document whose file could not be read reads it again, and is then what a launch would make of it: the
    /// player's, a new player's where the file has gone, or still refusing saves and reporting it. Writes nothing.
    /// True unless the file still cannot be read.
    bool readAgainIfUnread();
    /// True when this save, and every one made before it, is on disk. Otherwise the save is held, the player is told
    /// (the callers need not), and the earlier files are all still there. The achievements are the exception: with
    /// nothing earned, their save writes nothing, not even what is held, and says true.
    virtual bool save() = 0;
    virtual void clear() = 0;
    /// Puts in what a new player starts with.
    virtual void init() {}

    /// Saves the documents of one change, such as a purchase's goods and its price, as one commit. When one refuses to
    /// save, none of the change is written, now or by any later save: each of them is read again from its newest
    /// save, held or on disk, and the player is told. True when all are on disk.
    static bool saveTogether(std::initializer_list<ZoWrapper*> documents);
    /// Saves as one commit each of these documents that agrees to be saved, as the orderly end does. True when all
    /// are on disk.
    static bool saveEach(std::initializer_list<ZoWrapper*> documents);

protected:
    /// What a player document does when it is built: it loads, or else starts afresh and saves that.
    void loadOrCreate();

    bool readDocument(Json::Value& document);
    /// For a document that comes in a downloaded pack: one that cannot be read has the pack downloaded again.
    bool readPackDocument(Json::Value& document);
    /// Writes this save together with those that are held. A file that was found damaged is not overwritten, but
    /// first set aside under another name; one that could not be read refuses the save.
    bool writeDocument(Json::Value& document);

private:
    /// Writes what is held as one commit, and logs it as archives written alone do, a folder line and a result for
    /// each: first those of `order` that were held or refused, in that order, then the others held. A save that
    /// cannot even begin has failed like one that was tried.
    static bool writeHeldSaves(std::initializer_list<ZoWrapper*> order);
    /// Each of them saved, the saves only held; true when none refused. A refusal is logged with the commit.
    static bool holdSaves(std::initializer_list<ZoWrapper*> documents);
    static bool commitHeldSaves();
    /// For a commit that is given up: logs the saves refused while it was gathered.
    static void logRefusedSaves();
    bool isHeld() const;
    bool wasRefused() const;

    bool loadOrInit();

    std::string directory_;
    std::string archive_;
    std::string entry_;
    /// The player's own, rather than a downloaded pack's, which is only fetched again when it cannot be read.
    bool isPlayers_ = false;
    ReadOutcome lastRead_ = ReadOutcome::Absent;
    /// Read whole and found bad: set aside before it is written over.
    bool fileDamaged_ = false;
    /// There, and not readable now: never written over.
    bool readFailed_ = false;
};

}  // namespace nubbo
