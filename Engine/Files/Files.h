// Reading files. Nothing here reports a missing file: only the caller knows whether it had to be there.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

inline ByteView asBytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}
inline std::string_view asText(ByteView bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

/// An absolute path stays as it is; any other lies in the application's package. All below take either kind.
std::string fullPath(std::string_view path);
/// The path of a file called `name` in the same folder as `path`.
std::string siblingPath(std::string_view path, std::string_view name);

/// False for a folder.
bool fileExists(std::string_view path);

/// No file that the game writes or ships comes near this: its largest, a skin's pack, is about 6 MiB. A larger one is
/// refused before a byte of it is read, so that no size that a file claims can take the memory a read would need.
inline constexpr std::uint64_t kLargestFile = 64 * 1024 * 1024;

/// What a read of a whole file found. Only "nothing at all stands there" is absence: a file that is there and cannot be
/// read now, for want of a file handle, a bad block, or bytes that did not all come, is a read that failed, which may
/// work later; so is a link that leads nowhere now, whose target may be on a drive not yet mounted. What is certainly
/// no file of the game's is unfit, and is never read: no plain file (a folder, a pipe, a device, a socket), a link in a
/// loop, a place below something that is no folder, or a file larger than the read allows.
struct FileRead {
    enum class Outcome { Read, Absent, Failed, Unfit };
    Outcome outcome = Outcome::Absent;
    std::string bytes;
    /// The error of the last try, when it failed or found the file unfit. For a read that failed: ENOENT for a link
    /// that leads nowhere (it, or a folder on the way), EIO for a read that ended before the file did, else the
    /// system's. For an unfit file: EFBIG for one that is too large, EISDIR for a folder, ELOOP for a link in a loop,
    /// ENOTDIR for a place below something that is no folder, and EINVAL for anything else that is no plain file.
    int error = 0;
};
/// Reads every byte that the file holds, or fails: a read that ends before the file's size, or finds more after it, is
/// not whole. It never waits on anything but a plain file, and refuses one larger than `largest` before a byte of it is
/// read. A read that fails is tried again: always after an interruption, and a few times after any other error.
FileRead readWholeFile(std::string_view path, std::uint64_t largest = kLargestFile);
/// Empty when the file is absent, unfit or cannot be read.
std::optional<Bytes> readFile(std::string_view path);
std::optional<std::string> readTextFile(std::string_view path);

/// A file read piece by piece, so that a look at a large one costs only the bytes it looks at.
class FilePieces {
public:
    explicit FilePieces(std::string_view path);
    FilePieces(const FilePieces&) = delete;
    FilePieces& operator=(const FilePieces&) = delete;
    ~FilePieces();

    /// Zero for a file that cannot be opened, or that is unfit.
    std::size_t size() const { return size_; }
    /// Empty when those bytes are not all in the file, or cannot be read.
    std::optional<std::string> read(std::size_t at, std::size_t count) const;

private:
    int file_;
    std::size_t size_ = 0;
};

}  // namespace engine
