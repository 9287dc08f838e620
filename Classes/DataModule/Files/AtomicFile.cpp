#include "DataModule/Files/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <fstream>

namespace nubbo {
namespace {

constexpr mode_t kFileMode = 0664;

bool exists(const std::string& path) {
    return access(path.c_str(), F_OK) == 0;
}

/// Where a file is written before it takes the place of the old one.
std::string besideOf(const std::string& path) {
    return path + "tmp";
}

bool writeAll(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(file, bytes.data(), bytes.size());
        if (written > 0)
            bytes.remove_prefix(written);
        else if (written == 0 || errno != EINTR)
            return false;
    }
    return true;
}

bool writeFile(const std::string& path, std::string_view bytes) {
    const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, kFileMode);
    if (file < 0) return false;
    const bool written = writeAll(file, bytes);
    return close(file) == 0 && written;
}

/// Waits until a file, or a folder's list of names, is on the disk.
bool sync(const std::string& path) {
    const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) return false;
    // Some file systems cannot sync a folder, and say so with EINVAL.
    const bool synced = fsync(file) == 0 || errno == EINVAL;
    close(file);
    return synced;
}

std::string folderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? "./" : path.substr(0, slash + 1);
}

std::string nameOf(const std::string& path) {
    return path.substr(path.rfind('/') + 1);
}

/// The files that a record names, each in the record's own folder.
std::vector<std::string> readRecord(const std::string& record) {
    std::vector<std::string> paths;
    std::ifstream file(record);
    for (std::string name; std::getline(file, name);) {
        // The record is the game's own, but one that the disk damaged must not reach outside its folder.
        if (!name.empty() && name.find('/') == std::string::npos && name != "." && name != "..")
            paths.push_back(folderOf(record) + name);
    }
    return paths;
}

/// Carries out what is left of a commit whose record is in place: the renames that were not done yet, and then the
/// removal of the record. Only this commit's files can be beside their places while its record is there.
bool finishCommit(const std::string& record) {
    const std::string folder = folderOf(record);
    bool renamed = true;
    for (const std::string& path : readRecord(record)) {
        const std::string beside = besideOf(path);
        if (exists(beside)) renamed = std::rename(beside.c_str(), path.c_str()) == 0 && renamed;
    }
    // The record may go only once every rename is on the disk.
    return renamed && sync(folder) && unlink(record.c_str()) == 0 && sync(folder);
}

void removeBesides(const std::vector<FileReplacement>& files) {
    for (const FileReplacement& file : files) unlink(besideOf(file.path).c_str());
}

}  // namespace

bool writeFileAtomically(const std::string& path, std::string_view bytes) {
    const std::string beside = besideOf(path);
    if (writeFile(beside, bytes) && replaceFile(beside, path)) return true;
    unlink(beside.c_str());
    return false;
}

bool replaceFile(const std::string& finished, const std::string& path) {
    return sync(finished) && std::rename(finished.c_str(), path.c_str()) == 0 && sync(folderOf(path));
}

bool replaceFilesTogether(const std::string& record, const std::vector<FileReplacement>& files) {
    // The files beside their places must be this commit's before a record may name them.
    if (exists(record) && !finishCommit(record)) return false;
    if (files.size() == 1) return writeFileAtomically(files.front().path, files.front().bytes);

    for (const FileReplacement& file : files) {
        if (writeFile(besideOf(file.path), file.bytes) && sync(besideOf(file.path))) continue;
        removeBesides(files);
        return false;
    }
    std::string names;
    for (const FileReplacement& file : files) names += nameOf(file.path) + '\n';
    if (!writeFileAtomically(record, names)) {
        // The record may be in place even so, and must go before the files that it names.
        unlink(record.c_str());
        removeBesides(files);
        return false;
    }
    return finishCommit(record);
}

void settleReplacement(const std::string& record, const std::vector<std::string>& paths) {
    // A commit that cannot be finished now keeps its files for the next one.
    if (exists(record) && !finishCommit(record)) return;
    unlink(besideOf(record).c_str());
    for (const std::string& path : paths) unlink(besideOf(path).c_str());
}

bool setFileAside(const std::string& path) {
    if (!exists(path)) return errno == ENOENT;
    const std::string stem = path + ".unreadable";
    std::string aside = stem;
    for (int number = 2; exists(aside); ++number) aside = stem + std::to_string(number);
    return std::rename(path.c_str(), aside.c_str()) == 0;
}

}  // namespace nubbo
