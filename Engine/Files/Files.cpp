#include "Files/Files.h"

#include <sys/stat.h>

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

}  // namespace engine
