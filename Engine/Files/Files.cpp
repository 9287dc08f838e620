#include "Files/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <new>

#include "Core/Platform.h"

namespace engine {
namespace {

/// How often a read that fails with an error other than an interruption is tried in all.
constexpr int kReadTries = 3;
/// A read never waits for a pipe's writer, nor makes a terminal its own: what is no plain file is refused once open.
constexpr int kReadFlags = O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY;

/// Empty for anything but a plain file.
std::optional<std::size_t> getFileSize(const std::string& path) {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
    return static_cast<std::size_t>(status.st_size);
}

using Outcome = FileRead::Outcome;

int openToRead(const std::string& path) {
    int file = -1;
    do {
        file = open(path.c_str(), kReadFlags);
    } while (file < 0 && errno == EINTR);
    return file;
}

/// What a read of a path found, apart from its bytes.
struct Finding {
    Outcome outcome;
    int error = 0;
};

/// The folder that a full path is in; the root is its own.
std::string folderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == 0 || slash == std::string::npos ? "/" : path.substr(0, slash);
}

/// Whether nothing at all stands at a path that an open did not find: neither a name there nor a folder on the way to
/// it that is a link leading nowhere. Empty when a look fails.
std::optional<bool> isNothingAt(const std::string& path) {
    struct stat status {};
    if (lstat(path.c_str(), &status) == 0) return false;
    if (errno != ENOENT) return std::nullopt;
    const std::string folder = folderOf(path);
    if (folder == path || stat(folder.c_str(), &status) == 0) return true;
    return errno == ENOENT ? isNothingAt(folder) : std::nullopt;
}

/// Why an open failed: because of what stands in the place, which no try changes, or because of the disk, which may
/// answer another time. Only a look at the place itself tells them apart.
Finding findingOfFailedOpen(const std::string& path, int error) {
    if (error == ENOENT) {
        const std::optional<bool> nothing = isNothingAt(path);
        if (!nothing) return {Outcome::Failed, errno};
        return {*nothing ? Outcome::Absent : Outcome::Failed, ENOENT};
    }
    struct stat status {};
    if (stat(path.c_str(), &status) == 0) {
        // A socket, say, is told by its kind; a plain file whose open failed may open later.
        if (!S_ISREG(status.st_mode)) return {Outcome::Unfit, S_ISDIR(status.st_mode) ? EISDIR : EINVAL};
        return {Outcome::Failed, error};
    }
    // A link in a loop, or a file where a folder should be, on the way or in the place, stays as it is.
    if ((error == ELOOP || error == ENOTDIR) && errno == error) return {Outcome::Unfit, error};
    return {Outcome::Failed, error};
}

/// What an open file is, before a byte of it is read: a plain file that the game could have made, of this size, or not.
struct Fitness {
    Outcome outcome;
    int error = 0;
    std::size_t size = 0;
};

Fitness fitnessOf(int file, std::uint64_t largest) {
    struct stat status {};
    if (fstat(file, &status) != 0) {
        // A size that this build cannot even count is far beyond any of the game's files.
        if (errno == EOVERFLOW) return {Outcome::Unfit, EFBIG};
        return {Outcome::Failed, errno};
    }
    if (!S_ISREG(status.st_mode)) return {Outcome::Unfit, S_ISDIR(status.st_mode) ? EISDIR : EINVAL};
    if (status.st_size < 0 || static_cast<std::uint64_t>(status.st_size) > largest) return {Outcome::Unfit, EFBIG};
    return {Outcome::Read, 0, static_cast<std::size_t>(status.st_size)};
}

/// Every byte of an open file, which must end where its size says. A size can be stale on a network's or a user
/// space's file system, and a file can be cut or grow while it is read: either way the bytes are not the file's.
template <class Content>
Outcome readOpenFile(int file, std::uint64_t largest, Content& content, int& error) {
    const Fitness fitness = fitnessOf(file, largest);
    if (fitness.outcome != Outcome::Read) {
        error = fitness.error;
        return fitness.outcome;
    }
    try {
        content.resize(fitness.size);
    } catch (const std::bad_alloc&) {
        // Memory may be short for a moment; a read never throws.
        error = ENOMEM;
        return Outcome::Failed;
    }
    std::size_t done = 0;
    while (done < content.size()) {
        const ssize_t got = read(file, content.data() + done, content.size() - done);
        if (got > 0) {
            done += static_cast<std::size_t>(got);
        } else if (got == 0) {
            error = EIO;
            return Outcome::Failed;
        } else if (errno != EINTR) {
            error = errno;
            return Outcome::Failed;
        }
    }
    char beyond = 0;
    ssize_t more = 0;
    do {
        more = pread(file, &beyond, 1, static_cast<off_t>(done));
    } while (more < 0 && errno == EINTR);
    if (more == 0) return Outcome::Read;
    error = more < 0 ? errno : EIO;
    return Outcome::Failed;
}

/// One try.
template <class Content>
Outcome readOnce(const std::string& path, std::uint64_t largest, Content& content, int& error) {
    content.clear();
    error = 0;
    const int file = openToRead(path);
    if (file < 0) {
        const Finding finding = findingOfFailedOpen(path, errno);
        error = finding.error;
        return finding.outcome;
    }
    const Outcome outcome = readOpenFile(file, largest, content, error);
    close(file);
    if (outcome != Outcome::Read) content.clear();
    return outcome;
}

template <class Content>
Outcome readWithTries(std::string_view path, std::uint64_t largest, Content& content, int& error) {
    const std::string full = fullPath(path);
    Outcome outcome = readOnce(full, largest, content, error);
    for (int tries = 1; tries < kReadTries && outcome == Outcome::Failed; ++tries)
        outcome = readOnce(full, largest, content, error);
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

FileRead readWholeFile(std::string_view path, std::uint64_t largest) {
    FileRead read;
    read.outcome = readWithTries(path, largest, read.bytes, read.error);
    return read;
}

std::optional<Bytes> readFile(std::string_view path) {
    Bytes bytes;
    int error = 0;
    if (readWithTries(path, kLargestFile, bytes, error) != Outcome::Read) return std::nullopt;
    return bytes;
}

std::optional<std::string> readTextFile(std::string_view path) {
    std::string text;
    int error = 0;
    if (readWithTries(path, kLargestFile, text, error) != Outcome::Read) return std::nullopt;
    return text;
}

FilePieces::FilePieces(std::string_view path) : file_(openToRead(fullPath(path))) {
    if (file_ >= 0) size_ = fitnessOf(file_, kLargestFile).size;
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
