#include "DataModule/ZoWrapper.h"

#include <json/value.h>

#include <algorithm>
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

/// Oldest first. It grows only while saves fail, by one for each change of document: a document saved again right
/// after its own held save only brings that one up to date.
std::vector<HeldSave>& heldSaves() {
    static std::vector<HeldSave> held;
    return held;
}

auto madeBy(const ZoWrapper* document) {
    return [document](const HeldSave& save) { return save.document == document; };
}

}  // namespace

ZoWrapper::ZoWrapper(std::string directory, std::string archive, std::string entry)
    : directory_(std::move(directory)), archive_(std::move(archive)), entry_(std::move(entry)) {}

ZoWrapper::ZoWrapper(PlayerDocument document)
    : ZoWrapper(kDataDir, placeOf(document).archive, placeOf(document).entry) {}

ZoWrapper::~ZoWrapper() {
    std::erase_if(heldSaves(), madeBy(this));
}

bool ZoWrapper::reload() {
    clear();
    return loadOrInit();
}

void ZoWrapper::loadOrCreate() {
    if (!loadOrInit()) save();
}

bool ZoWrapper::loadOrInit() {
    const bool loaded = load();
    // A document read from a save that is held has not looked at its file.
    if (!isHeld()) fileUnreadable_ = !loaded && ZoFileIO::checkFileExist(directory_, archive_, true);
    if (!loaded) {
        clear();
        init();
    }
    return loaded;
}

bool ZoWrapper::isHeld() const {
    return std::ranges::any_of(heldSaves(), madeBy(this));
}

bool ZoWrapper::readDocument(Json::Value& document) const {
    const auto& held = heldSaves();
    const auto newest = std::ranges::find_if(held.rbegin(), held.rend(), madeBy(this));
    if (newest != held.rend()) {
        document = newest->content;
        return true;
    }
    return ZoFileIO::jsonValueFromJsonFile(directory_, archive_, entry_, document);
}

bool ZoWrapper::readPackDocument(Json::Value& document) const {
    if (readDocument(document)) return true;
    ZoFileIO::setVersionOfPatchset(directory_, ZoFileIO::kNoVersion);
    return false;
}

bool ZoWrapper::saveInOrder(std::initializer_list<ZoWrapper*> documents) {
    bool saved = true;
    // Each is saved even after one fails, so that each is held in its turn.
    for (ZoWrapper* document : documents) saved = document->save() && saved;
    return saved;
}

bool ZoWrapper::writeDocument(Json::Value& document) {
    std::vector<HeldSave>& held = heldSaves();
    if (!held.empty() && madeBy(this)(held.back())) {
        held.back().content = std::move(document);
    } else {
        held.push_back({this, std::move(document)});
    }
    document = Json::Value();
    // This save is the newest, so it is on disk when nothing is held any more.
    const bool written = writeHeldSaves();
    if (!written) reportSaveFailure();
    return written;
}

bool ZoWrapper::writeHeldSaves() {
    std::vector<HeldSave>& held = heldSaves();
    while (!held.empty()) {
        // The writer empties what it is given, and what fails must stay held as it was.
        Json::Value content = held.front().content;
        if (!held.front().document->replaceArchive(content)) return false;
        held.erase(held.begin());
    }
    return true;
}

bool ZoWrapper::replaceArchive(Json::Value& document) {
    // The file may be a whole game's progress that only lacks its key.
    if (fileUnreadable_ && !setFileAside(ZoFileIO::getFullFilePath(directory_, archive_, true))) return false;
    fileUnreadable_ = false;
    return ZoFileIO::jsonValueToJsonFile(directory_, archive_, entry_, document);
}

}  // namespace nubbo
