// Writes map files by hand, so that a test can make the odd and the broken ones too.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace nubbo::map_file {

// Big-endian, highest byte first: 258 becomes 00 00 01 02. Each cast keeps the low eight bits of
// its shift, so a negative number comes out as its two's complement and -1 is four FF bytes.
inline std::string integer(int value) {
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
            static_cast<char>(value)};
}
// The length counts the payload alone, not its own four bytes: "abc" takes seven bytes.
inline std::string block(const std::string& bytes) {
    return integer(static_cast<int>(bytes.size())) + bytes;
}
inline std::string keyed(const std::string& key, int value) {
    return block(key) + integer(value);
}
inline std::string keyed(const std::string& key, const std::string& value) {
    return block(key) + block(value);
}

// The outer length spans name, type and body together, which lets a reader step over a layer whose
// type it doesn't know.
inline std::string layer(const std::string& name, const std::string& type, const std::string& body) {
    return block(keyed("LayerName", name) + keyed("LayerType", type) + body);
}

/// The lowest row comes first.
inline std::string grid(const std::string& name, int width, const std::vector<int>& ids) {
    // The height comes from whole-number division, so `ids` must fill complete rows and `width`
    // must not be zero: 12 ids at width 4 make 3 rows.
    std::string body = keyed("Width", width) + keyed("Height", static_cast<int>(ids.size()) / width);
    for (const int id : ids) body += integer(id);
    return layer(name, "MapLayerTiled", body);
}

/// Each object is a column, a row and an id.
inline std::string list(const std::string& name, const std::vector<std::array<int, 3>>& objects,
                        const std::vector<std::string>& images = {}) {
    std::string body = keyed("ImageCount", static_cast<int>(images.size()));
    for (const std::string& image : images) body += keyed("No", 0) + keyed("FilePath", image);
    body += keyed("TileCount", static_cast<int>(objects.size()));
    for (const auto& [column, row, id] : objects) body += integer(column) + integer(row) + integer(id);
    return layer(name, "MapLayer", body);
}

// MapWidth and MapHeight stay 0 here; the reader's tests still expect a size of 3 by 2, which can
// only come from the terrain grid.
inline std::string map(const std::vector<std::string>& layers, const std::string& magic = "NubboMapFormat",
                       int version = 101) {
    std::string file = block(magic) + integer(version) +
                       block(keyed("MapWidth", 0) + keyed("MapHeight", 0) + keyed("maptitle", "A test") +
                             keyed("LayerCount", static_cast<int>(layers.size())));
    for (const std::string& bytes : layers) file += bytes;
    return file;
}

}  // namespace nubbo::map_file
