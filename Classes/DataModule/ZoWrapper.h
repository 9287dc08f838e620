#pragma once

#include <json/forwards.h>

#include <initializer_list>
#include <string>

namespace nubbo {

/// The base of every document: JSON kept as one entry of a keyed archive in the player's folder.
class ZoWrapper {
public:
    ZoWrapper(std::string directory, std::string archive, std::string entry);
    ZoWrapper(const ZoWrapper&) = delete;
    ZoWrapper& operator=(const ZoWrapper&) = delete;
    virtual ~ZoWrapper() = default;

    /// Fills the fields from the file; false when it cannot be read or lacks a required member.
    virtual bool load() = 0;
    /// Replaces the fields by what the file holds now, or else by the defaults. Writes nothing.
    virtual bool reload();
    /// False when the file could not be replaced; the earlier one is then still there.
    virtual bool save() = 0;
    virtual void clear() = 0;
    /// Puts in what a new player starts with.
    virtual void init() {}

    /// Saves each in turn, and stops at the first that fails: a later document, such as the one that holds what was
    /// paid, never reaches the disk ahead of an earlier one, such as the one that holds what was bought. What is not
    /// saved stays in memory for the next save. True when all were saved.
    static bool saveInOrder(std::initializer_list<ZoWrapper*> documents);

protected:
    /// What a player document does when it is built: it loads, or else starts afresh and saves that.
    void loadOrCreate();

    bool readDocument(Json::Value& document) const;
    /// For a document that comes in a downloaded pack: one that cannot be read has the pack downloaded again.
    bool readPackDocument(Json::Value& document) const;
    /// A file that failed to load is not overwritten, but first set aside under another name. A write that fails is
    /// told to the player from here, so that no caller needs to.
    bool writeDocument(Json::Value& document);

private:
    bool loadOrInit();
    bool replaceArchive(Json::Value& document);

    std::string directory_;
    std::string archive_;
    std::string entry_;
    bool fileUnreadable_ = false;
};

}  // namespace nubbo
