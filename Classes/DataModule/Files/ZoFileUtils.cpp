/*
 * Reads single entries out of archives and writes archives bound to a key. The reading methods all
 * end in the private readEntry, which reads the headers under a key, finds the entry by name and
 * unpacks it; the public overloads differ in where the bytes and the key come from. Writing either
 * builds a new archive with one entry or takes a public archive and changes its key, and ends in
 * an atomic write. The current private key is shared static state, so whoever sets it decides what
 * later default reads can open.
 */
#include "DataModule/Files/ZoFileUtils.h"

#include <cstdlib>

#include "App/Prelude.h"
#include "Core/Clock.h"
#include "Core/Format.h"
#include "Core/Platform.h"
#include "Core/Report.h"
#include "DataModule/Archive/Archive.h"
#include "DataModule/Files/AtomicFile.h"
#include "Files/Files.h"

namespace nubbo {
namespace {

using Fault = archive::Directory::Fault;

constexpr char kKeySetting[] = "archiveKey";
constexpr char kKeySettingDefault[] = "f3c9e1d7b2a0c8f4e6d2b9a1c7e3f0d5";
// Half the smallest filler, in bytes. The random part adds 0 to 32767 before doubling, so a filler
// is an even length from 65536 to 131070.
constexpr int kLeastTrashSize = 32768;

void logError(const std::string& what) {
    engine::log("error --- ZoFileUtils::" + what);
}

// Adds only logging to the header read: the directory comes back whatever its fault, and callers
// tell failure by its empty headers.
archive::Directory readDirectory(const std::string& path, std::string_view file, bool privateArchive,
                                 const std::string& key) {
    const std::string reader = privateArchive ? "readHeaderFromZOZ(private)" : "readHeaderFromZOZ(public)";
    archive::Directory directory = archive::readHeadersFromZOZ(file, key);
    const bool beyondFile = directory.fault == Fault::OffsetBeyondFile || directory.fault == Fault::SizeBeyondFile;

    if (directory.fault == Fault::Trailer) {
        // A missing file arrives here as empty bytes, so it logs just the second line, while a
        // file with content and a bad trailer logs both.
        if (!file.empty()) logError("readBaseFromZOZ / invalid base data");
        logError(reader + "->readBaseFromZOZ / result is false");
    } else if (directory.fault == Fault::NoHeader && privateArchive) {
        logError(reader + format("->header read fail / filePath=%s trashSize=%u headerSize=%u fileSize=%zu",
                                 path.c_str(), directory.trashSize, directory.headerSize, file.size()));
    } else if (beyondFile && !privateArchive) {
        // In a private archive this is only the usual sign of another key.
        engine::log("error dump --- ZoFileUtils::" + reader);
        std::string fields = format(" offset=%u", directory.offender.offset);
        if (directory.fault == Fault::SizeBeyondFile)
            fields += format(" compressSize=%u", directory.offender.compressSize);
        engine::log(fields);
    }
    return directory;
}

// A save re-seeds the game's one generator with the time, as every draw that wants a fresh start does.
std::string drawFiller() {
    srand48(static_cast<long>(currentSeconds()));
    std::string filler(2 * (kLeastTrashSize + static_cast<int>(lrand48() % kLeastTrashSize)), '\0');
    for (char& byte : filler) byte = static_cast<char>(lrand48());
    return filler;
}

}  // namespace

// Unset is not the same as set to an empty string: getPrivateKey tests the optional, so an empty
// key that was set still wins over the setting.
std::optional<std::string> ZoFileUtils::zoFilePrivateKey;

// Looks for the key in order: the one set at run time, then the platform setting, then the
// built-in default. The caller gets its own copy, which a later setPrivateKey does not change.
std::string ZoFileUtils::getPrivateKey() {
    if (zoFilePrivateKey) return *zoFilePrivateKey;
    const auto setting = platform().settings.find(kKeySetting);
    return setting == platform().settings.end() ? kKeySettingDefault : setting->second;
}

void ZoFileUtils::setPrivateKey(std::string key) {
    zoFilePrivateKey = std::move(key);
}

// Later reads fall back to the setting or the default, not to an empty key.
void ZoFileUtils::forgetPrivateKey() {
    zoFilePrivateKey.reset();
}

std::optional<std::string> ZoFileUtils::getFileDataFromZOZ(const std::string& archivePath, std::string_view entryName,
                                                           bool privateArchive) {
    // The temporary holding the file's bytes lives until the call returns, which is as long as
    // readEntry needs its view of them.
    return readEntry(archivePath, readTextFile(archivePath).value_or(""), entryName, privateArchive,
                     privateArchive ? getPrivateKey() : std::string(archive::kPublicKey));
}

std::optional<std::string> ZoFileUtils::getFileDataFromZOZ(const std::string& archivePath, std::string_view entryName,
                                                           const std::string& privateKey) {
    return readEntry(archivePath, readTextFile(archivePath).value_or(""), entryName, true, privateKey);
}

// Touches no file: archivePath serves only to name the archive in the log.
std::optional<std::string> ZoFileUtils::getFileDataFromBytes(const std::string& archivePath, std::string_view file,
                                                             std::string_view entryName, const std::string& privateKey,
                                                             Failures failures) {
    return readEntry(archivePath, file, entryName, true, privateKey, failures);
}

std::optional<std::string> ZoFileUtils::readEntry(const std::string& archivePath, std::string_view file,
                                                  std::string_view entryName, bool privateArchive,
                                                  const std::string& key, Failures failures) {
    const bool logged = failures == Failures::Logged;
    // Both branches read the same headers; the quiet one skips readDirectory because that logs by
    // itself.
    const archive::Directory directory =
        logged ? readDirectory(archivePath, file, privateArchive, key) : archive::readHeadersFromZOZ(file, key);
    if (directory.headers.empty()) {
        if (logged) logError("getFileDataFromZOZ(public) / invalid header size 0");
        return std::nullopt;
    }
    const archive::ZipHeader* header = directory.find(entryName);
    // An absent entry gives null without a log line, even when failures are logged.
    if (!header) return std::nullopt;

    auto content = archive::readEntry(file, directory, *header);
    if (!content && logged) logError("getFileDataFromZOZ(public)->readEntry / result is NULL");
    return content;
}

bool ZoFileUtils::saveStringToZip(const std::string& archivePath, std::string_view entryName, std::string_view key,
                                  std::string& text) {
    const auto file = makePrivateZOZ(entryName, key, text);
    if (!file) return false;
    // Emptied once the archive is built, so a failed build leaves the caller's text intact, but a
    // failed write does not.
    text.clear();
    return writeFileAtomically(archivePath, *file);
}

std::optional<std::string> ZoFileUtils::makePrivateZOZ(std::string_view entryName, std::string_view key,
                                                       std::string_view text) {
    const archive::Entry entries[] = {{std::string(entryName), std::string(text)}};
    return archive::write(entries, drawFiller(), key);
}

// Replaces the file at its own path. A missing one reads as empty, has no headers and gives false
// with nothing written.
bool ZoFileUtils::convertPublicZOZToPrivateZOZ(const std::string& archivePath, std::string_view key) {
    return saveAsPrivateZOZ(archivePath, readTextFile(archivePath).value_or(""), key);
}

bool ZoFileUtils::saveAsPrivateZOZ(const std::string& archivePath, std::string publicArchive, std::string_view key) {
    // The headers must be read under the public key before changeKey, which works from this
    // directory and alters the bytes in place.
    const archive::Directory directory =
        readDirectory(archivePath, publicArchive, false, std::string(archive::kPublicKey));
    if (directory.headers.empty()) return false;
    archive::changeKey(publicArchive, directory, key);
    return writeFileAtomically(archivePath, publicArchive);
}

}  // namespace nubbo
