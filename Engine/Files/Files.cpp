#include "Files/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "Core/Platform.h"

namespace engine {
namespace {

/// How often a read that fails with an error other than an interruption is tried in all.
constexpr int kReadTries = 3;

/// Empty for anything but a plain file.
std::optional<std::size_t> getFileSize(const std::string& path) {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
    return static_cast<std::size_t>(status.st_size);
}

using Outcome = FileRead::Outcome;

/// One try, of as many bytes as the file has as it is opened.
template <class Content>
Outcome readOnce(const std::string& path, Content& content, int& error) {
    content.clear();
    error = 0;
    int file = -1;
    do {
        file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    } while (file < 0 && errno == EINTR);
    if (file < 0) {
        error = errno;
        return error == ENOENT ? Outcome::Absent : Outcome::Failed;
    }
    struct stat status {};
    if (fstat(file, &status) != 0) {
        error = errno;
    } else if (!S_ISREG(status.st_mode)) {
        error = S_ISDIR(status.st_mode) ? EISDIR : EINVAL;
    } else {
        content.resize(static_cast<std::size_t>(status.st_size));
        std::size_t done = 0;
        while (done < content.size()) {
            const ssize_t got = read(file, content.data() + done, content.size() - done);
            if (got > 0) {
                done += static_cast<std::size_t>(got);
            } else if (got == 0) {
                break;
            } else if (errno != EINTR) {
                error = errno;
                break;
            }
        }
        if (error == 0) content.resize(done);
    }
    close(file);
    if (error == 0) return Outcome::Read;
    content.clear();
    return Outcome::Failed;
}

template <class Content>
Outcome readWithTries(std::string_view path, Content& content, int& error) {
    const std::string full = fullPath(path);
    Outcome outcome = readOnce(full, content, error);
    for (int tries = 1; tries < kReadTries && outcome == Outcome::Failed; ++tries)
        outcome = readOnce(full, content, error);
    return outcome;
}

}  // namespace

std::string fullPath(std::string_view path) {
    if (path.starts_with('/')) return std::string(path);
    // Absolute even when the package's own path is not, so that a full path is its own full path.
    std::error_code ignored;
    return std::filesystem::absolute(platform().packagePath + std::string(path), ignored).string();
}

std::string siblingPath(std::string_view path, std::string_view name) {
    const std::size_t slash = path.rfind('/');
    return std::string(path.substr(0, slash == std::string_view::npos ? 0 : slash + 1)).append(name);
}

bool fileExists(std::string_view path) {
    return getFileSize(fullPath(path)).has_value();
}

FileRead readWholeFile(std::string_view path) {
    FileRead read;
    read.outcome = readWithTries(path, read.bytes, read.error);
    return read;
}

std::optional<Bytes> readFile(std::string_view path) {
    Bytes bytes;
    int error = 0;
    if (readWithTries(path, bytes, error) != Outcome::Read) return std::nullopt;
    return bytes;
}

std::optional<std::string> readTextFile(std::string_view path) {
    std::string text;
    int error = 0;
    if (readWithTries(path, text, error) != Outcome::Read) return std::nullopt;
    return text;
}

FilePieces::FilePieces(std::string_view path) : file_(open(fullPath(path).c_str(), O_RDONLY | O_CLOEXEC)) {
    struct stat status {};
    if (file_ >= 0 && fstat(file_, &status) == 0 && S_ISREG(status.st_mode))
        size_ = static_cast<std::size_t>(status.st_size);
}

FilePieces::~FilePieces() {
    if (file_ >= 0) close(file_);
}

std::optional<std::string> FilePieces::read(std::size_t at, std::size_t count) const {
    if (at > size_ || count > size_ - at) return std::nullopt;
    std::string bytes(count, '\0');
    for (std::size_t done = 0; done < count;) {
        const ssize_t got = pread(file_, bytes.data() + done, count - done, static_cast<off_t>(at + done));
        if (got > 0)
            done += static_cast<std::size_t>(got);
        else if (got == 0 || errno != EINTR)
            return std::nullopt;
    }
    return bytes;
}

}  // namespace engine
