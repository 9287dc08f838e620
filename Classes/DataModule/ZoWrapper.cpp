#include "DataModule/ZoWrapper.h"

#include <json/value.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "DataModule/Files/AtomicFile.h"
#include "DataModule/Files/ZoFileIO.h"
#include "DataModule/SaveFailures.h"

namespace nubbo {

namespace {

/// A save that has not reached the disk yet, as the document was when it was made.
struct HeldSave {
    ZoWrapper* document;
    Json::Value content;
};

/// One at most for each document: its newest save. So what is held while saves keep failing stays as large as the
/// documents themselves.
std::vector<HeldSave>& heldSaves() {
    static std::vector<HeldSave> held;
    return held;
}

auto madeBy(const ZoWrapper* document) {
    return [document](const HeldSave& save) { return save.document == document; };
}

/// While the documents of one commit are saved, their saves are only held, to be written when all are in.
int gathering = 0;
/// Those of them that refused their saves meanwhile: the log tells each in its place among the commit's archives.
std::vector<const ZoWrapper*> refusedWhileGathering;

}  // namespace

ZoWrapper::ZoWrapper(std::string directory, std::string archive, std::string entry)
    : directory_(std::move(directory)), archive_(std::move(archive)), entry_(std::move(entry)) {}

ZoWrapper::ZoWrapper(PlayerDocument document)
    : ZoWrapper(kDataDir, placeOf(document).archive, placeOf(document).entry) {
    isPlayers_ = true;
}

ZoWrapper::~ZoWrapper() {
    std::erase_if(heldSaves(), madeBy(this));
}

bool ZoWrapper::reload() {
    clear();
    return loadOrInit();
}

bool ZoWrapper::readAgainIfUnread() {
    if (readFailed_) reload();
    return !readFailed_;
}

void ZoWrapper::loadOrCreate() {
    if (!loadOrInit() && !readFailed_) save();
}

bool ZoWrapper::loadOrInit() {
    const bool loaded = load();
    // A document read from a save that is held has not looked at its file.
    if (!isHeld()) {
        readFailed_ = !loaded && isPlayers_ && lastRead_ == ReadOutcome::Failed;
        // A file that reads and lacks what the document needs is as damaged as one that does not decode.
        fileDamaged_ = !loaded && !readFailed_ && lastRead_ != ReadOutcome::Absent;
    }
    if (!loaded) {
        clear();
        init();
    }
    if (readFailed_) reportUnreadableDocument(archive_);
    return loaded;
}

bool ZoWrapper::isHeld() const {
    return std::ranges::any_of(heldSaves(), madeBy(this));
}

bool ZoWrapper::readDocument(Json::Value& document) {
    const auto held = std::ranges::find_if(heldSaves(), madeBy(this));
    if (held != heldSaves().end()) {
        document = held->content;
        lastRead_ = ReadOutcome::Read;
        return true;
    }
    // A first run saves the player's documents before the install has its id.
    lastRead_ = ZoFileIO::readJsonValueFromArchive(directory_, archive_, entry_, document, isPlayers_);
    return lastRead_ == ReadOutcome::Read;
}

bool ZoWrapper::readPackDocument(Json::Value& document) {
    if (readDocument(document)) return true;
    ZoFileIO::setVersionOfPatchset(directory_, ZoFileIO::kNoVersion);
    return false;
}

bool ZoWrapper::saveTogether(std::initializer_list<ZoWrapper*> documents) {
    const std::vector<HeldSave> before = heldSaves();
    if (!holdSaves(documents)) {
        // Nothing of the change is written, so the log tells only the saves that were refused.
        logRefusedSaves();
        // Part of a change is no better than none: a purchase's price without its goods, say. Nor may a later save
        // of one of them write its part, so each goes back to its newest save.
        heldSaves() = before;
        for (ZoWrapper* document : documents) document->reload();
        reportSaveFailure();
        return false;
    }
    return writeHeldSaves(documents);
}

bool ZoWrapper::saveEach(std::initializer_list<ZoWrapper*> documents) {
    const bool allHeld = holdSaves(documents);
    return writeHeldSaves(documents) && allHeld;
}

bool ZoWrapper::holdSaves(std::initializer_list<ZoWrapper*> documents) {
    ++gathering;
    bool held = true;
    for (ZoWrapper* document : documents) held = document->save() && held;
    --gathering;
    return held;
}

bool ZoWrapper::writeDocument(Json::Value& document) {
    // What it holds is not the player's, who has a file that could not be read: the save fails as one that was tried.
    if (readFailed_) {
        document = Json::Value();
        if (gathering == 0) return ZoFileIO::logArchiveWrites(directory_, 1, false);
        refusedWhileGathering.push_back(this);
        return false;
    }
    const auto held = std::ranges::find_if(heldSaves(), madeBy(this));
    if (held != heldSaves().end()) {
        held->content = std::move(document);
    } else {
        heldSaves().push_back({this, std::move(document)});
    }
    document = Json::Value();
    return gathering > 0 || writeHeldSaves({this});
}

bool ZoWrapper::writeHeldSaves(std::initializer_list<ZoWrapper*> order) {
    if (gathering > 0) return true;
    // The documents as they were saved, then what earlier saves left held; listed before the commit lets go of them.
    std::vector<const ZoWrapper*> told;
    for (const ZoWrapper* document : order) {
        if (document->isHeld() || document->wasRefused()) told.push_back(document);
    }
    for (const HeldSave& save : heldSaves()) {
        if (std::ranges::find(order, save.document) == order.end()) told.push_back(save.document);
    }
    const bool written = commitHeldSaves();
    for (const ZoWrapper* document : told) {
        ZoFileIO::logArchiveWrites(document->directory_, 1, written && !document->wasRefused());
    }
    refusedWhileGathering.clear();
    if (!written) reportSaveFailure();
    return written;
}

void ZoWrapper::logRefusedSaves() {
    for (const ZoWrapper* document : std::exchange(refusedWhileGathering, {})) {
        ZoFileIO::logArchiveWrites(document->directory_, 1, false);
    }
}

bool ZoWrapper::wasRefused() const {
    return std::ranges::find(refusedWhileGathering, this) != refusedWhileGathering.end();
}

bool ZoWrapper::commitHeldSaves() {
    std::vector<HeldSave>& held = heldSaves();
    if (held.empty()) return true;
    // Only the player's documents are ever saved, and they share one folder. A file set aside while an earlier commit
    // is unfinished could be that commit's.
    const std::string& directory = held.front().document->directory_;
    if (!ZoFileIO::finishPendingCommit(directory, playerArchives())) return false;
    std::vector<ZoFileIO::ArchiveDocument> documents;
    for (const auto& [document, content] : held) {
        // The file may be a whole game's progress that only lacks its key.
        if (document->fileDamaged_) {
            if (!setFileAside(ZoFileIO::getFullFilePath(document->directory_, document->archive_, true))) return false;
            document->fileDamaged_ = false;
        }
        documents.push_back({document->archive_, document->entry_, content});
    }
    if (!ZoFileIO::jsonValuesToArchives(directory, documents, playerArchives())) return false;
    held.clear();
    return true;
}

}  // namespace nubbo
