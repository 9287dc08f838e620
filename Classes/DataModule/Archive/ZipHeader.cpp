/*
 * Turns an archive's header block and trailer into a `Directory`, and headers back into bytes.
 * Reading starts at the end of the file: the trailer's two sizes locate the header block, then a
 * walk finds each header by its magic, unmasks it with the file's first bytes and the key, and
 * collects it. Writing applies the same mask, so the index and lead bytes given to `headerWriter`
 * must be those that the walk will use. No entry's stream is opened here; `fillsItsFile` only
 * checks that places and sizes agree.
 */
#include "DataModule/Archive/ZipHeader.h"

#include <algorithm>

namespace nubbo::archive {
namespace {

using Fault = Directory::Fault;

constexpr std::string_view kMagic = "ZOZ";
constexpr std::size_t kNumberSize = 4;
constexpr std::size_t kDigestSize = 32;

// Places within a header.
constexpr std::size_t kOffsetAt = 3;
constexpr std::size_t kCompressSizeAt = 7;
constexpr std::size_t kUncompressSizeAt = 11;
// Three magic bytes and three numbers of four bytes come first: 3 + 3 * 4 = 15. The digest ends at
// 15 + 32 = 47, where a single byte holds the name's length.
constexpr std::size_t kDigestAt = 15;
constexpr std::size_t kNameSizeAt = 47;
constexpr std::size_t kNameAt = 48;
// The order counts too: a field's rank in this list picks its mask byte.
constexpr std::size_t kMaskedBytes[kMaskedFieldsPerHeader] = {kOffsetAt, kCompressSizeAt, kUncompressSizeAt,
                                                              kNameSizeAt};

// Changing either of these makes every existing save unreadable.
constexpr std::size_t kKeyPeriod = 31;
constexpr unsigned kKeyFactor = 37;

// Starts at the highest byte: 01 02 00 00 gives 0x0201, which is 513. The cast keeps a byte above
// 127 from being sign-extended over the others.
std::uint32_t readNumber(std::string_view bytes, std::size_t at) {
    std::uint32_t number = 0;
    for (std::size_t i = kNumberSize; i-- > 0;) number = number << 8 | static_cast<std::uint8_t>(bytes[at + i]);
    return number;
}

void appendNumber(std::string& bytes, std::size_t number) {
    for (std::size_t i = 0; i < kNumberSize; ++i) bytes += static_cast<char>(number >> 8 * i);
}

/// Masks a header, or unmasks it: the two are the same.
void toggleMask(std::string& header, std::size_t index, std::string_view xorKey, std::string_view key) {
    // Header 2 takes mask bytes 8 to 11. The last possible header, 254, ends at 1019, which is why
    // `kMaskSize` is 1020.
    std::size_t field = index * kMaskedFieldsPerHeader;
    for (const std::size_t at : kMaskedBytes) {
        header[at] = static_cast<char>(header[at] ^ xorKey[field] ^ loopKey(key, field));
        ++field;
    }
}

bool readBaseFromZOZ(std::string_view trailer, std::size_t fileSize, Directory& directory) {
    directory.headerSize = readNumber(trailer, 0);
    directory.trashSize = readNumber(trailer, kNumberSize);
    // Both sizes are bounded before they are added, so the sum cannot wrap, and the block's start
    // computed from them later cannot fall below zero.
    return directory.headerSize <= kMaxHeaderSize && directory.trashSize <= kMaxTrashSize &&
           kTrailerSize + directory.trashSize + directory.headerSize <= fileSize;
}

/// `block` is the header block, which begins at `blockStart` in the file; `lead` is the start of the file.
Fault walkHeaderBlock(std::string_view block, std::size_t blockStart, std::string_view lead, std::size_t fileSize,
                      std::string_view key, Directory& directory) {
    std::size_t at = 0;
    // Bytes between headers are skipped here without a fault; `fillsItsFile` is what notices them.
    // A magic inside a name is not taken for a header, since the walk resumes after the name.
    while (directory.headers.size() < kMaxEntries && (at = block.find(kMagic, at)) != std::string_view::npos) {
        std::string fields(block.substr(at, kNameAt));
        if (fields.size() < kNameAt) return Fault::CutHeader;
        // The lead is long enough for this index: each earlier header took at least 48 bytes of
        // the file but uses only four mask bytes.
        toggleMask(fields, directory.headers.size(), lead, key);

        const std::size_t nameSize = static_cast<std::uint8_t>(fields[kNameSizeAt]);
        ZipHeader header{.offset = readNumber(fields, kOffsetAt),
                         .compressSize = readNumber(fields, kCompressSizeAt),
                         .uncompressSize = readNumber(fields, kUncompressSizeAt),
                         .md5 = fields.substr(kDigestAt, kDigestSize),
                         .name = std::string(block.substr(at + kNameAt, nameSize)),
                         .position = blockStart + at};
        // A coarse bound, each number by itself against the whole file. Their sum is held against
        // the streams' room in `fillsItsFile`.
        if (header.offset > fileSize || header.compressSize > fileSize) {
            directory.offender = header;
            return header.offset > fileSize ? Fault::OffsetBeyondFile : Fault::SizeBeyondFile;
        }
        // `substr` stops at the end of the block, so a name shorter than its stated length was cut
        // off.
        if (header.name.size() < nameSize) return Fault::CutHeader;
        directory.headers.push_back(std::move(header));
        at += kNameAt + nameSize;
    }
    return directory.headers.empty() ? Fault::NoHeader : Fault::None;
}

Fault readDirectory(std::size_t fileSize, const ReadAt& readAt, std::string_view key, Directory& directory) {
    const auto trailer = fileSize < kTrailerSize ? std::nullopt : readAt(fileSize - kTrailerSize, kTrailerSize);
    if (!trailer || !readBaseFromZOZ(*trailer, fileSize, directory)) return Fault::Trailer;
    // With a file of 1000 bytes, fillers of 100 and headers of 96, the block begins at 1000 - 8 -
    // 100 - 96 = 796.
    const std::size_t blockStart = fileSize - kTrailerSize - directory.trashSize - directory.headerSize;
    const auto block = readAt(blockStart, directory.headerSize);
    const auto lead = readAt(0, std::min(kMaskSize, fileSize));
    if (!block || !lead) return Fault::Trailer;
    return walkHeaderBlock(*block, blockStart, *lead, fileSize, key, directory);
}

}  // namespace

const ZipHeader* Directory::find(std::string_view name) const {
    const auto found =
        std::ranges::find_if(headers, [name](const ZipHeader& header) { return header.easyCompareName(name); });
    // Points into `headers`, so it holds only while the directory lives and its list is unchanged.
    return found == headers.end() ? nullptr : &*found;
}

// Places past the key's end count as zero. The key "AB" gives 65 * 37 + 66 = 2471, cut to 167, for
// field 0, then 66 * 37 = 2442, cut to 138, for field 1, and zeros up to field 31, which repeats
// field 0.
std::uint8_t loopKey(std::string_view key, std::size_t field) {
    const auto code = [key](std::size_t at) { return at < key.size() ? static_cast<std::uint8_t>(key[at]) : 0u; };
    const std::size_t at = field % kKeyPeriod;
    return static_cast<std::uint8_t>(code(at) * kKeyFactor + code(at + 1));
}

Directory readHeadersFromZOZ(std::size_t fileSize, const ReadAt& readAt, std::string_view key) {
    Directory directory;
    directory.fault = readDirectory(fileSize, readAt, key, directory);
    // Headers read before the fault are dropped, so `find` gives null; the sizes and the offender
    // stay for a report.
    if (directory.fault != Fault::None) directory.headers.clear();
    return directory;
}

Directory readHeadersFromZOZ(std::string_view file, std::string_view key) {
    return readHeadersFromZOZ(
        file.size(), [file](std::size_t at, std::size_t count) { return std::string(file.substr(at, count)); }, key);
}

bool fillsItsFile(const Directory& directory, std::size_t fileSize) {
    // The filler counts twice, once at each end. In 1000 bytes with fillers of 100 and headers of
    // 96, 304 bytes surround the streams and 696 are left, so the first header must be at 100 +
    // 696 = 796.
    const std::uint64_t aroundStreams = kTrailerSize + 2 * std::uint64_t{directory.trashSize} + directory.headerSize;
    if (directory.headers.empty() || aroundStreams > fileSize) return false;
    const std::uint64_t streamsSize = fileSize - aroundStreams;

    std::uint64_t next = directory.trashSize + streamsSize;
    for (const ZipHeader& header : directory.headers) {
        if (header.position != next) return false;
        if (std::uint64_t{header.offset} + header.compressSize > streamsSize) return false;
        next += kNameAt + header.name.size();
    }
    return next == directory.trashSize + streamsSize + directory.headerSize;
}

// `md5` must be exactly 32 bytes, or the name's length misses the place where the mask and the
// reader expect it. A name may have at most `kMaxNameSize` bytes, as its length is stored in one.
// It is added after the masking and so stays plain.
std::string headerWriter(const ZipHeader& header, std::size_t index, std::string_view xorKey, std::string_view key) {
    std::string bytes(kMagic);
    appendNumber(bytes, header.offset);
    appendNumber(bytes, header.compressSize);
    appendNumber(bytes, header.uncompressSize);
    bytes += header.md5;
    bytes += static_cast<char>(header.name.size());
    toggleMask(bytes, index, xorKey, key);
    return bytes + header.name;
}

std::string trailerWriter(std::size_t headerSize, std::size_t trashSize) {
    std::string bytes;
    appendNumber(bytes, headerSize);
    appendNumber(bytes, trashSize);
    return bytes;
}

}  // namespace nubbo::archive
