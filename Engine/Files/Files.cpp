#include "Files/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>

#include "Core/Platform.h"

namespace engine {
namespace {

/// Empty for anything but a plain file.
std::optional<std::size_t> getFileSize(const std::string& path) {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
    return static_cast<std::size_t>(status.st_size);
}

template <class Content>
std::optional<Content> readWhole(const std::string& path) {
    const auto size = getFileSize(path);
    if (!size) return std::nullopt;
    Content content(*size, 0);
    std::ifstream file(path, std::ios::binary);
    if (!file.read(reinterpret_cast<char*>(content.data()), static_cast<std::streamsize>(*size))) return std::nullopt;
    return content;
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

std::optional<Bytes> readFile(std::string_view path) {
    return readWhole<Bytes>(fullPath(path));
}

std::optional<std::string> readTextFile(std::string_view path) {
    return readWhole<std::string>(fullPath(path));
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
