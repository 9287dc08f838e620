#pragma once

#include <json/forwards.h>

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

protected:
    /// What a player document does when it is built: it loads, or else starts afresh and saves that.
    void loadOrCreate();

    bool readDocument(Json::Value& document) const;
    /// For a document that comes in a downloaded pack: one that cannot be read has the pack downloaded again.
    bool readPackDocument(Json::Value& document) const;
    /// A file that failed to load is not overwritten, but first set aside under another name.
    bool writeDocument(Json::Value& document);

private:
    bool loadOrInit();

    std::string directory_;
    std::string archive_;
    std::string entry_;
    bool fileUnreadable_ = false;
};

}  // namespace nubbo
