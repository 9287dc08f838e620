#include "DataModule/Files/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace nubbo {
namespace {

constexpr mode_t kFileMode = 0664;

bool exists(const std::string& path) {
    return access(path.c_str(), F_OK) == 0;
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
    return slash == std::string::npos ? "." : path.substr(0, slash + 1);
}

}  // namespace

bool writeFileAtomically(const std::string& path, std::string_view bytes) {
    const std::string beside = path + "tmp";
    if (writeFile(beside, bytes) && replaceFile(beside, path)) return true;
    unlink(beside.c_str());
    return false;
}

bool replaceFile(const std::string& finished, const std::string& path) {
    return sync(finished) && std::rename(finished.c_str(), path.c_str()) == 0 && sync(folderOf(path));
}

bool setFileAside(const std::string& path) {
    if (!exists(path)) return errno == ENOENT;
    const std::string stem = path + ".unreadable";
    std::string aside = stem;
    for (int number = 2; exists(aside); ++number) aside = stem + std::to_string(number);
    return std::rename(path.c_str(), aside.c_str()) == 0;
}

}  // namespace nubbo
