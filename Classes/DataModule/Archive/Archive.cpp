#include "DataModule/Archive/Archive.h"

#define ZLIB_CONST
#include <md5.h>
#include <zlib.h>

#include <algorithm>
#include <memory>
#include <new>

namespace nubbo::archive {
namespace {

/// No deflate stream packs more bytes than this into one.
constexpr std::uint64_t kBestCompression = 1032;
constexpr std::size_t kInflateChunk = 64 * 1024;

const Bytef* asZlibBytes(std::string_view bytes) {
    return reinterpret_cast<const Bytef*>(bytes.data());
}

std::uint64_t calculateEntireOffset(std::uint32_t offset, std::uint32_t trashSize) {
    return std::uint64_t{offset} + trashSize;
}

std::optional<std::string> stringToCompressFileData(std::string_view text) {
    uLongf size = compressBound(text.size());
    std::string stream(size, '\0');
    if (compress(reinterpret_cast<Bytef*>(stream.data()), &size, asZlibBytes(text), text.size()) != Z_OK)
        return std::nullopt;
    stream.resize(size);
    return stream;
}

/// Memory is taken as the stream yields bytes, never on the word of a header.
std::optional<std::string> inflateAtMost(std::string_view stream, std::size_t limit) {
    z_stream state{};
    if (inflateInit(&state) != Z_OK) return std::nullopt;
    const std::unique_ptr<z_stream, decltype(&inflateEnd)> ender(&state, inflateEnd);
    state.next_in = asZlibBytes(stream);
    state.avail_in = static_cast<uInt>(stream.size());

    std::string content;
    int status = Z_OK;
    while (status == Z_OK && content.size() <= limit) {
        const std::size_t done = content.size();
        content.resize(done + kInflateChunk);
        state.next_out = reinterpret_cast<Bytef*>(content.data() + done);
        state.avail_out = kInflateChunk;
        status = inflate(&state, Z_NO_FLUSH);
        content.resize(content.size() - state.avail_out);
    }
    if (status != Z_STREAM_END || content.size() > limit) return std::nullopt;
    return content;
}

ZipHeader createZipHeader(const Entry& entry, std::size_t offset, std::size_t compressSize) {
    return {.offset = static_cast<std::uint32_t>(offset),
            .compressSize = static_cast<std::uint32_t>(compressSize),
            .uncompressSize = static_cast<std::uint32_t>(entry.content.size()),
            .md5 = md5(entry.content),
            .name = entry.name};
}

}  // namespace

std::string md5(std::string_view text) {
    char digest[MD5_DIGEST_STRING_LENGTH];
    return MD5Data(asZlibBytes(text), std::min(text.find('\0'), text.size()), digest);
}

std::optional<std::string> readEntry(std::string_view file, const Directory& directory, const ZipHeader& header) {
    const std::uint64_t start = calculateEntireOffset(header.offset, directory.trashSize);
    if (start + header.compressSize > file.size()) return std::nullopt;
    if (header.uncompressSize > header.compressSize * kBestCompression) return std::nullopt;
    try {
        auto content = inflateAtMost(file.substr(start, header.compressSize), header.uncompressSize);
        if (content && md5(*content) == header.md5) return content;
    } catch (const std::bad_alloc&) {
        // An entry that does not fit in memory is as unreadable as a damaged one.
    }
    return std::nullopt;
}

bool isWhole(std::string_view file, std::string_view key) {
    const Directory directory = readHeadersFromZOZ(file, key);
    return !directory.headers.empty() && std::ranges::all_of(directory.headers, [&](const ZipHeader& header) {
        return readEntry(file, directory, header).has_value();
    });
}

std::optional<std::string> write(std::span<const Entry> entries, std::string_view filler, std::string_view key) {
    const std::size_t trashSize = filler.size() / 2;
    if (entries.empty() || entries.size() > kMaxEntries) return std::nullopt;
    if (trashSize > kMaxTrashSize || trashSize < entries.size() * kMaskedFieldsPerHeader) return std::nullopt;

    std::string file(filler.substr(0, trashSize));
    std::string headers;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const auto stream = stringToCompressFileData(entries[i].content);
        if (!stream || entries[i].name.size() > kMaxNameSize) return std::nullopt;
        headers += headerWriter(createZipHeader(entries[i], file.size() - trashSize, stream->size()), i, filler, key);
        file += *stream;
    }
    if (headers.size() > kMaxHeaderSize) return std::nullopt;

    file += headers;
    file += filler.substr(trashSize, trashSize);
    file += trailerWriter(headers.size(), trashSize);
    return file;
}

void changeKey(std::string& file, const Directory& directory, std::string_view key) {
    for (std::size_t i = 0; i < directory.headers.size(); ++i) {
        const ZipHeader& header = directory.headers[i];
        const std::string bytes = headerWriter(header, i, file, key);
        file.replace(header.position, bytes.size(), bytes);
    }
}

}  // namespace nubbo::archive
