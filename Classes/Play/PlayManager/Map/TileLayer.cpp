/*
 * Loads a layer of single placed objects: a list of image paths, then records of column, row and
 * id. Tiles end up sorted by column, and takeTiles lets the map reader move some of them
 * elsewhere.
 */
#include "Play/PlayManager/Map/TileLayer.h"

#include <algorithm>
#include <cstdlib>

#include "Play/PlayManager/Map/MapBytes.h"
#include "Play/PlayManager/Map/NubboMapReader.h"

namespace nubbo {
namespace {

constexpr std::size_t kTileRecordSize = 3 * MapBytes::kIntegerSize;
/// No map is this large. Refusing what lies beyond keeps sums of columns and rows from overflowing.
constexpr int kFarthestCell = 1 << 24;

bool isSaneCell(int index) {
    return index >= -kFarthestCell && index <= kFarthestCell;
}

bool tileSortFunc(const Ref<MapTile>& a, const Ref<MapTile>& b) {
    return a->x < b->x;
}

}  // namespace

bool TileLayer::LoadFrom(const NubboMapReader& reader, MapBytes& bytes) {
    startX_ = reader.getXOffset();

    const int imageCount = bytes.readUTF8KeyInt("ImageCount");
    // Checking for damage here ends the loop when the block runs out, whatever count the file
    // claims.
    for (int i = 0; i < imageCount && !bytes.isDamaged(); ++i) {
        bytes.readUTF8KeyInt("No");
        std::string path = bytes.readUTF8KeyString("FilePath");
        if (!path.empty()) images_.push_back(std::move(path));
    }

    const int tileCount = bytes.readUTF8KeyInt("TileCount");
    if (!bytes.expect(tileCount, kTileRecordSize)) return false;
    for (int i = 0; i < tileCount; ++i) {
        const int column = bytes.readInteger();
        const int row = bytes.readInteger();
        const int id = getObjtctSourceID(reader.getChapter(), bytes.readInteger());
        // The range is checked before startX_ is added.
        if (!isSaneCell(column) || !isSaneCell(row)) return false;
        tiles_.push_back(make<MapTile>(startX_ + column, row, id));
    }
    // A stable sort keeps tiles of the same column in file order.
    std::ranges::stable_sort(tiles_, tileSortFunc);
    return true;
}

MapTile* TileLayer::getMapTile(int x, int y) const {
    const auto found = std::ranges::find_if(tiles_, [&](const auto& tile) { return tile->x == x && tile->y == y; });
    return found == tiles_.end() ? nullptr : found->get();
}

std::vector<Ref<MapTile>> TileLayer::takeTiles(bool (*matches)(int id)) {
    std::vector<Ref<MapTile>> taken;
    // The exchange empties tiles_ first, so the tiles that stay can be pushed back during the
    // loop. Both lists keep their order.
    for (Ref<MapTile>& tile : std::exchange(tiles_, {})) {
        (matches(tile->objectSourceID) ? taken : tiles_).push_back(std::move(tile));
    }
    return taken;
}

int TileLayer::getObjtctSourceID(int chapter, int id) {
    if (id < OBJECT_LOCAL_BASE) return id;
    // In chapter 2, id 9017 becomes 17 + 1000 + 200 = 1217; with no chapter it becomes 1017.
    return id - OBJECT_LOCAL_BASE + OBJECT_BLOCK + std::max(chapter, 0) * kBlocksPerChapter;
}

}  // namespace nubbo
