#include "DataModule/PlayerDocuments.h"

#include <vector>

#include "App/Logger.h"
#include "DataModule/Archive/ZipHeader.h"
#include "DataModule/Files/ZoFileIO.h"
#include "DataModule/Files/ZoFileUtils.h"
#include "Files/Files.h"

namespace nubbo {

std::vector<std::string> playerArchives() {
    std::vector<std::string> archives;
    for (const DocumentPlace& place : kPlayerDocuments) archives.emplace_back(place.archive);
    return archives;
}

void settlePlayerDocuments() {
    ZoFileIO::settleFolder(kDataDir);
    ZoFileIO::settleArchives(kDataDir, playerArchives());
}

void bindPlayerDocumentsSavedBeforeTheID(const std::string& id) {
    if (id.empty()) return;
    // Binding writes each file beside its place first, where an unfinished commit keeps its own new files.
    if (ZoFileIO::isCommitPending(kDataDir)) {
        Logger::log("cannot bind to the id while a commit is unfinished");
        return;
    }
    for (const auto& [archive, entry] : kPlayerDocuments) {
        const std::string path = ZoFileIO::getFullFilePath(kDataDir, archive, true);
        engine::FileRead file = engine::readWholeFile(path);
        // Its document reads it under no id as well, and its next save binds it.
        if (file.outcome == engine::FileRead::Outcome::Failed) Logger::log("cannot read it to bind it", archive);
        if (file.outcome != engine::FileRead::Outcome::Read) continue;
        // Only a look: a document that reads under neither key tells so when it is loaded.
        using enum ZoFileUtils::Failures;
        if (ZoFileUtils::getFileDataFromBytes(path, file.bytes, entry, id, Quiet)) continue;
        if (!ZoFileUtils::getFileDataFromBytes(path, file.bytes, entry, std::string(archive::kPublicKey), Quiet))
            continue;
        const bool bound = ZoFileUtils::saveAsPrivateZOZ(path, std::move(file.bytes), id);
        Logger::log(bound ? "bound to the id" : "cannot bind to the id", archive);
    }
}

}  // namespace nubbo
