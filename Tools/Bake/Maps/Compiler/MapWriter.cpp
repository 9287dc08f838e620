// The binary form of a map.
#include "Maps/Compiler/CompiledMap.h"
#include "Play/PlayManager/ObjectIds.h"

namespace bake::maps {
namespace {

constexpr int kVersion = 101;
/// The reader trims the empty rows and columns of a grid. This id, which no object has, holds the far corner.
constexpr int kCornerPeg = 0;

// Four bytes, the most significant first, whatever the machine's own order. Going through unsigned
// keeps the bits of a negative value: 101 gives 0, 0, 0, 101, and -1 gives four bytes of 255.
std::string integer(int value) {
    const auto bits = static_cast<unsigned>(value);
    return {static_cast<char>(bits >> 24), static_cast<char>(bits >> 16), static_cast<char>(bits >> 8),
            static_cast<char>(bits)};
}

// The length counts bytes, without its own four.
std::string sized(const std::string& bytes) {
    return integer(static_cast<int>(bytes.size())) + bytes;
}

// A number follows its key bare, while the string form below puts a length before the value.
std::string keyed(const std::string& key, std::ptrdiff_t value) {
    return sized(key) + integer(static_cast<int>(value));
}

std::string keyed(const std::string& key, const std::string& value) {
    return sized(key) + sized(value);
}

std::string listLayer(const std::string& name, const std::vector<Placement>& objects,
                      const std::vector<std::string>& images = {}) {
    std::string bytes =
        keyed("LayerName", name) + keyed("LayerType", "MapLayer") + keyed("ImageCount", std::ssize(images));
    for (int i = 0; i < std::ssize(images); ++i) bytes += keyed("No", i) + keyed("FilePath", images[i]);
    bytes += keyed("TileCount", std::ssize(objects));
    for (const Placement& object : objects) bytes += integer(object.column) + integer(object.row) + integer(object.id);
    return bytes;
}

// Cells run row by row from the ground up: at a width of 10, column 3 of row 2 is cell 23. A
// block's column must be below the width, or its index would fall into the next row.
std::string blockLayer(const CompiledMap& map) {
    std::vector<int> cells(static_cast<size_t>(map.width) * map.height, nubbo::OBJECT_NONE);
    // Set before the blocks, so that a block in the far corner replaces the peg. The grid needs at
    // least one cell for this.
    cells.back() = kCornerPeg;
    for (const Placement& block : map.blocks)
        cells.at(static_cast<size_t>(block.row) * map.width + block.column) = block.id;

    std::string bytes = keyed("LayerName", "Block") + keyed("LayerType", "MapLayerTiled") + keyed("Width", map.width) +
                        keyed("Height", map.height);
    for (const int id : cells) bytes += integer(id);
    return bytes;
}

}  // namespace

std::string writeMap(const CompiledMap& map) {
    const std::string layers[] = {listLayer("Background", {}, map.walls), listLayer("BackgroundObjects", map.scenery),
                                  blockLayer(map), listLayer("Item1", map.markers), listLayer("Item2", map.items)};
    // The format's name and the version come first, then the header and each layer, each led by
    // its size in bytes.
    std::string bytes = sized("NubboMapFormat") + integer(kVersion) +
                        sized(keyed("MapWidth", map.width) + keyed("MapHeight", map.height) +
                              keyed("MapTitle", map.title) + keyed("LayerCount", std::ssize(layers)));
    for (const std::string& layer : layers) bytes += sized(layer);
    return bytes;
}

}  // namespace bake::maps
