#include "DataModule/ZoWrapper.h"

#include "DataModule/Files/AtomicFile.h"
#include "DataModule/Files/ZoFileIO.h"
#include "DataModule/SaveFailures.h"

namespace nubbo {

ZoWrapper::ZoWrapper(std::string directory, std::string archive, std::string entry)
    : directory_(std::move(directory)), archive_(std::move(archive)), entry_(std::move(entry)) {}

bool ZoWrapper::reload() {
    clear();
    return loadOrInit();
}

void ZoWrapper::loadOrCreate() {
    if (!loadOrInit()) save();
}

bool ZoWrapper::loadOrInit() {
    const bool loaded = load();
    fileUnreadable_ = !loaded && ZoFileIO::checkFileExist(directory_, archive_, true);
    if (!loaded) {
        clear();
        init();
    }
    return loaded;
}

bool ZoWrapper::readDocument(Json::Value& document) const {
    return ZoFileIO::jsonValueFromJsonFile(directory_, archive_, entry_, document);
}

bool ZoWrapper::readPackDocument(Json::Value& document) const {
    if (readDocument(document)) return true;
    ZoFileIO::setVersionOfPatchset(directory_, ZoFileIO::kNoVersion);
    return false;
}

bool ZoWrapper::saveInOrder(std::initializer_list<ZoWrapper*> documents) {
    for (ZoWrapper* document : documents) {
        if (!document->save()) return false;
    }
    return true;
}

bool ZoWrapper::writeDocument(Json::Value& document) {
    const bool written = replaceArchive(document);
    if (!written) reportSaveFailure();
    return written;
}

bool ZoWrapper::replaceArchive(Json::Value& document) {
    // The file may be a whole game's progress that only lacks its key.
    if (fileUnreadable_ && !setFileAside(ZoFileIO::getFullFilePath(directory_, archive_, true))) return false;
    fileUnreadable_ = false;
    return ZoFileIO::jsonValueToJsonFile(directory_, archive_, entry_, document);
}

}  // namespace nubbo
