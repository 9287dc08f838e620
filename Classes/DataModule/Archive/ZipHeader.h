// The layout of a keyed archive (".zoz"), and its header block.
//
//   lead filler | the entries' zlib streams | headers | tail filler | headerSize | trashSize
//
// Both fillers are trashSize bytes long. Numbers are 32-bit and little-endian. The low byte of each number in a header
// is masked with a byte of the lead filler and a byte of a key stream. The public form, in which packs are
// distributed, has the empty key, whose stream is all zeros; the private form has the install's id.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace nubbo::archive {

inline constexpr std::string_view kPublicKey;

inline constexpr std::size_t kTrailerSize = 8;
inline constexpr std::size_t kMaxTrashSize = 65536;
inline constexpr std::size_t kMaxHeaderSize = 77056;
inline constexpr std::size_t kMaxEntries = 255;
inline constexpr std::size_t kMaxNameSize = 255;
inline constexpr std::size_t kMaskedFieldsPerHeader = 4;

struct ZipHeader {
    /// Counted from the end of the lead filler.
    std::uint32_t offset = 0;
    std::uint32_t compressSize = 0;
    std::uint32_t uncompressSize = 0;
    std::string md5;
    std::string name;
    /// Where the header itself was found in the file.
    std::size_t position = 0;

    /// A stored name ends at its first zero byte.
    bool easyCompareName(std::string_view wanted) const { return wanted == name.c_str(); }
};

/// What an archive says about itself.
struct Directory {
    enum class Fault { None, Trailer, NoHeader, CutHeader, OffsetBeyondFile, SizeBeyondFile };

    Fault fault = Fault::None;
    std::uint32_t headerSize = 0;
    std::uint32_t trashSize = 0;
    /// In file order; empty after any fault.
    std::vector<ZipHeader> headers;
    /// The header that points beyond the file, as far as it was read.
    ZipHeader offender;

    /// The first header of that name, or null.
    const ZipHeader* find(std::string_view name) const;
};

/// Byte `field` of a key's stream.
std::uint8_t loopKey(std::string_view key, std::size_t field);

Directory readHeadersFromZOZ(std::string_view file, std::string_view key);

/// The most of an archive's first bytes that mask its headers.
inline constexpr std::size_t kMaskSize = kMaxEntries * kMaskedFieldsPerHeader;
/// `count` bytes of an archive from `at` on; empty when they cannot be read.
using ReadAt = std::function<std::optional<std::string>(std::size_t at, std::size_t count)>;
/// The same header walk for an archive that is read piece by piece: its trailer, its header block and the first bytes
/// that mask it, which are a few kilobytes at the most. A piece that cannot be read counts as an unusable trailer.
Directory readHeadersFromZOZ(std::size_t fileSize, const ReadAt& readAt, std::string_view key);

/// Whether the headers lie one after another and fill the header block exactly, and every entry's stream lies between
/// the fillers. The header walk finds each header by the magic that begins it, so an archive read under a key other
/// than its own mostly still gives headers; but the masked lengths of their names come out wrong, and so do their
/// places.
bool fillsItsFile(const Directory& directory, std::size_t fileSize);

/// The stored form of header number `index`. `xorKey` is the start of the file.
std::string headerWriter(const ZipHeader& header, std::size_t index, std::string_view xorKey, std::string_view key);
std::string trailerWriter(std::size_t headerSize, std::size_t trashSize);

}  // namespace nubbo::archive
