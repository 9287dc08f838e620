// Paths, text files and JSON files. Content packs are in ZoFileIOPacks.cpp.
#include "DataModule/Files/ZoFileIO.h"

#include <sys/stat.h>

#include <cstring>

#include "App/Logger.h"
#include "Core/Platform.h"
#include "Core/Report.h"
#include "DataModule/Archive/Archive.h"
#include "DataModule/Archive/ZipHeader.h"
#include "DataModule/Files/AtomicFile.h"
#include "DataModule/Files/ZoFileUtils.h"
#include "DataModule/Json.h"
#include "Files/Files.h"

namespace nubbo {
namespace {

constexpr mode_t kFolderMode = 0775;

// Without a zero byte `find` gives npos, and `substr` then keeps the whole text.
std::string upToFirstZero(const std::string& bytes) {
    return bytes.substr(0, bytes.find('\0'));
}

// Leaves `value` as it was when the text does not parse, so callers reset it beforehand.
bool parseInto(Json::Value& value, std::string_view text) {
    auto parsed = json::parse(text);
    if (!parsed) {
        Logger::log("jsonValueFromJsonFile Failed");
        return false;
    }
    value = std::move(*parsed);
    return true;
}

/// A commit's file beside an archive's place is whole when every entry reads, under the install's key or under none,
/// as a first run writes before the install has its id.
Wholeness wholenessOfArchive(const std::string& path) {
    // A file that is absent or cannot be read is Unknown rather than Broken: Broken would have it
    // taken away, while Unknown leaves the commit pending for a later try.
    const engine::FileRead file = engine::readWholeFile(path);
    switch (file.outcome) {
        case engine::FileRead::Outcome::Read: break;
        case engine::FileRead::Outcome::Unfit: return Wholeness::Broken;
        case engine::FileRead::Outcome::Absent:
        case engine::FileRead::Outcome::Failed: return Wholeness::Unknown;
    }
    const bool whole =
        archive::isWhole(file.bytes, ZoFileUtils::getPrivateKey()) || archive::isWhole(file.bytes, archive::kPublicKey);
    return whole ? Wholeness::Whole : Wholeness::Broken;
}

}  // namespace

std::string ZoFileIO::mWritablePath;

// The platform's path must end in a slash, since the folder's name is appended directly.
std::string ZoFileIO::getWritableBasePath() {
    // The path changes only between games, when a tool runs several in one process.
    if (mWritablePath != platform().writablePath) {
        mWritablePath = platform().writablePath;
        Logger::log("set WritableBasePath", mWritablePath);
    }
    return mWritablePath + "Nubbo/";
}

// The result ends in a slash, which `getFullFilePath` relies on. A writable "Data" gives
// "Nubbo/Data/" below the platform's path, and an empty `dir` gives the base folder itself.
std::string ZoFileIO::getFullDirPath(const std::string& dir, bool writable) {
    const std::string folder = dir.empty() ? "" : dir + "/";
    return writable ? getWritableBasePath() + folder : fullPath(folder);
}

std::string ZoFileIO::getFullFilePath(const std::string& dir, const std::string& file, bool writable) {
    return getFullDirPath(dir, writable) + file;
}

bool ZoFileIO::checkFileExist(const std::string& dir, const std::string& file, bool writable) {
    return fileExists(getFullFilePath(dir, file, writable));
}

void ZoFileIO::createDirectory(const std::string& dir) {
    if (dir.empty()) return;
    Logger::log("CREATE DIRECTORY : " + dir);
    makeDirectory(dir);
}

void ZoFileIO::makeDirectory(const std::string& dir) {
    // A failure shows when something is written there.
    mkdir(getWritableBasePath().c_str(), kFolderMode);
    // `mkdir` makes one level only, so the base folder has to come first. On later saves both
    // calls fail because the folders exist, which does no harm.
    mkdir(getFullDirPath(dir, true).c_str(), kFolderMode);
}

void ZoFileIO::settleFolder(const std::string& dir) {
    // The game's folder first: dir can only be made in it.
    const std::string game = getWritableBasePath();
    // The last slash is cut off because `setFileAside` appends its suffix to the path: with the
    // slash, the new name would lie inside the folder instead of beside it.
    for (const std::string& folder : {game.substr(0, game.size() - 1), game + dir}) {
        struct stat status {};
        // `stat` follows links, so a link to a folder passes as one. A folder that is merely
        // missing is left for `makeDirectory`; of the looks that fail, only a link that leads
        // round in circles counts as something in the way.
        const bool noFolder = stat(folder.c_str(), &status) == 0 ? !S_ISDIR(status.st_mode) : errno == ELOOP;
        if (!noFolder) continue;
        if (setFileAside(folder) && mkdir(folder.c_str(), kFolderMode) == 0) continue;
        // The saves then fail where they are written, and say so.
        engine::log("error --- cannot make the folder " + folder + ": " + std::strerror(errno));
        return;
    }
}

// The result tells whether any bytes were read, not whether text is left: a file that begins with
// a zero byte gives true and an empty text. A file that cannot be read gives false, just as an
// empty one does.
bool ZoFileIO::fileToString(const std::string& dir, const std::string& file, std::string& text, bool writable) {
    const std::string bytes = readTextFile(getFullFilePath(dir, file, writable)).value_or("");
    text = upToFirstZero(bytes);
    return !bytes.empty();
}

// Makes no folder, so the write fails unless `dir` exists already. On failure an old file keeps
// its bytes or already holds all the new ones.
bool ZoFileIO::stringToFile(const std::string& dir, const std::string& file, const std::string& text) {
    return writeFileAtomically(getFullFilePath(dir, file, true), text);
}

bool ZoFileIO::jsonValueFromJsonFile(const std::string& dir, const std::string& file, Json::Value& value,
                                     bool writable) {
    // Reset first, so that every failure below leaves a null value instead of the caller's old
    // one.
    value = Json::Value();
    if (!checkFileExist(dir, file, writable)) return false;
    std::string text;
    if (!fileToString(dir, file, text, writable)) {
        Logger::log("JsonValueFromJsonFile fileToString");
        return false;
    }
    return parseInto(value, text);
}

bool ZoFileIO::jsonValueToJsonFile(const std::string& dir, const std::string& file, Json::Value& value) {
    Logger::log("jsonValueToJsonFile ENTER");
    createDirectory(dir);
    const bool written = stringToFile(dir, file, json::toStyledText(value));
    // The caller's document is emptied even when the write failed, so whoever wants to try again
    // must keep a copy.
    value = Json::Value();
    Logger::log(written ? "jsonValueToJsonFile Success" : "jsonValueToJsonFile Failed");
    return written;
}

bool ZoFileIO::jsonValueFromJsonFile(const std::string& dir, const std::string& archive, const std::string& entry,
                                     Json::Value& value) {
    // Reads under the install's key alone, and folds absent, failed and damaged into one false. A
    // caller that must tell them apart needs `readJsonValueFromArchive`.
    return readJsonValueFromArchive(dir, archive, entry, value, false) == ReadOutcome::Read;
}

// Failed means that the file cannot be read now and may still be good, so a caller should not
// treat it as lost. Damaged means that its bytes were judged and gave no document. Absent means
// that no file is there.
ReadOutcome ZoFileIO::readJsonValueFromArchive(const std::string& dir, const std::string& archive,
                                               const std::string& entry, Json::Value& value, bool orUnderNoKey) {
    value = Json::Value();
    // Shared ending for reads that fail before any content is out: it logs the reason, if there is
    // one to add, and sets the folder's patchset to `kNoVersion`. An absent file, an empty entry
    // and text that does not parse return without it.
    const auto unread = [&dir](ReadOutcome outcome, const std::string& why) {
        if (!why.empty()) engine::log("error --- ZoFileIO: " + why);
        Logger::log("jsonValueFromJsonFile 1 ZOZ Failed");
        setVersionOfPatchset(dir, kNoVersion);
        return outcome;
    };
    // This may be the file beside the archive's place, when a decided commit has not renamed it
    // yet. Reading the place itself would then bring back the older save.
    const std::optional<std::string> path = getCommittedFilePath(dir, archive);
    if (!path) return unread(ReadOutcome::Failed, "cannot tell where " + dir + "/" + archive + " is now");
    const engine::FileRead file = engine::readWholeFile(*path);
    switch (file.outcome) {
        case engine::FileRead::Outcome::Absent: return ReadOutcome::Absent;
        case engine::FileRead::Outcome::Failed: {
            // Its target may be on a drive that is not mounted yet.
            const std::string why =
                file.error == ENOENT ? "it is a link that leads nowhere" : std::strerror(file.error);
            return unread(ReadOutcome::Failed, "cannot read " + *path + " now: " + why);
        }
        // The game writes only plain files of its own sizes here: anything else holds nothing of the player's.
        case engine::FileRead::Outcome::Unfit:
            return unread(ReadOutcome::Damaged, *path + " is none of the game's files: " + std::strerror(file.error));
        case engine::FileRead::Outcome::Read: break;
    }
    auto content = ZoFileUtils::getFileDataFromBytes(*path, file.bytes, entry, ZoFileUtils::getPrivateKey());
    // Only a file that fails under the key is tried under none, and that try is a guess that tells nothing of its own.
    if (!content && orUnderNoKey && ZoFileUtils::getPrivateKey() != archive::kPublicKey) {
        // Reached only when the two keys differ; otherwise the same read would run twice.
        content = ZoFileUtils::getFileDataFromBytes(*path, file.bytes, entry, std::string(archive::kPublicKey),
                                                    ZoFileUtils::Failures::Quiet);
        if (content) Logger::log("read as saved before the id", archive);
    }
    // The archive's own reader has told why.
    if (!content) return unread(ReadOutcome::Damaged, "");
    // The entry was found and unpacked but holds nothing, which is not the same as the missing
    // content handled above.
    if (content->empty()) {
        Logger::log("jsonValueFromJsonFile 2 ZOZ Failed");
        return ReadOutcome::Damaged;
    }
    return parseInto(value, upToFirstZero(*content)) ? ReadOutcome::Read : ReadOutcome::Damaged;
}

bool ZoFileIO::jsonValueToJsonFile(const std::string& dir, const std::string& archive, const std::string& entry,
                                   Json::Value& value) {
    // A commit of one file puts no record in place, but it still finishes an earlier pending
    // commit first, and fails while that cannot be done.
    const bool written = jsonValuesToArchives(dir, {{archive, entry, value}}, {archive});
    value = Json::Value();
    return logArchiveWrites(dir, 1, written);
}

// `archives` lists what any commit of the folder may replace, not just what this one writes.
// Saving two of four archives still clears strays from beside all four, so that a later finish
// from the files beside cannot pick up an old one.
bool ZoFileIO::jsonValuesToArchives(const std::string& dir, const std::vector<ArchiveDocument>& documents,
                                    const std::vector<std::string>& archives) {
    // The folder is made once, first.
    makeDirectory(dir);
    std::vector<FileReplacement> files;
    for (const auto& [archive, entry, value] : documents) {
        auto bytes = ZoFileUtils::makePrivateZOZ(entry, ZoFileUtils::getPrivateKey(), json::toStyledText(value));
        // Every archive is built in memory before the first file is touched, so a failure here
        // leaves the whole folder as it was.
        if (!bytes) return false;
        files.push_back({getFullFilePath(dir, archive, true), std::move(*bytes)});
    }
    return replaceFilesTogether(commitFolderOf(dir, archives), files);
}

// Writes one pair of lines for each archive, although the folder was made once and the files were
// replaced together. The result is handed through so that a caller can return it directly.
bool ZoFileIO::logArchiveWrites(const std::string& dir, std::size_t count, bool written) {
    for (std::size_t i = 0; i < count; ++i) {
        Logger::log("CREATE DIRECTORY : " + dir);
        Logger::log(written ? "jsonValueToJsonFile ZOZ Success" : "jsonValueToJsonFile ZOZ Failed");
    }
    return written;
}

// For "dataFile2.zoz" this gives "dataFile2.zoztmp" while the record and that file are both there,
// and the plain path once the rename is done. Empty means that it cannot be told now, which
// readers must not take for a missing file.
std::optional<std::string> ZoFileIO::getCommittedFilePath(const std::string& dir, const std::string& file) {
    return committedPathOf(getFullFilePath(dir, kCommitRecord, true), getFullFilePath(dir, file, true));
}

bool ZoFileIO::isCommitPending(const std::string& dir) {
    // The namespace is needed: the member hides the free function of the same name, and without it
    // this would call itself without end.
    return nubbo::isCommitPending(getFullFilePath(dir, kCommitRecord, true));
}

bool ZoFileIO::finishPendingCommit(const std::string& dir, const std::vector<std::string>& archives) {
    return nubbo::finishPendingCommit(commitFolderOf(dir, archives));
}

// The record lies in the same folder as the archives because it stores bare names, which are
// joined to its own folder when it is read back. `wholenessOfArchive` is consulted only when a
// commit is finished from the files found beside.
CommitFolder ZoFileIO::commitFolderOf(const std::string& dir, const std::vector<std::string>& archives) {
    CommitFolder folder{getFullFilePath(dir, kCommitRecord, true), {}, wholenessOfArchive};
    for (const std::string& archive : archives) folder.paths.push_back(getFullFilePath(dir, archive, true));
    return folder;
}

void ZoFileIO::settleArchives(const std::string& dir, const std::vector<std::string>& archives) {
    // Has to run before the folder's archives are read at launch. A pending commit is logged and
    // not treated as an error: `getCommittedFilePath` leads reads to the newest bytes meanwhile,
    // and the next save tries to finish it.
    switch (settleReplacement(commitFolderOf(dir, archives))) {
        case Settlement::Clean: return;
        case Settlement::Finished: return Logger::log("commit finished", dir);
        case Settlement::FinishedFromTheFilesBeside:
            return Logger::log("commit record damaged or unreadable; finished from the files beside", dir);
        case Settlement::Pending: return Logger::log("commit cannot be finished yet; read as it left the files", dir);
    }
}

}  // namespace nubbo
