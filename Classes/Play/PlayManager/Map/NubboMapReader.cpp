/*
 * Turns the bytes of a map file into layers. LoadFromBytes checks the mark and the version, then
 * readContents takes a header block and one block per layer, each with its own length. Last, the
 * visible candies move from the item layer into the terrain grid, which needs both layers loaded.
 */
#include "Play/PlayManager/Map/NubboMapReader.h"

#include <algorithm>

#include "App/Logger.h"
#include "Core/Format.h"
#include "Core/Report.h"
#include "Play/PlayManager/Map/MapBytes.h"
#include "Play/PlayManager/Map/TileArrayLayer.h"

namespace nubbo {
namespace {

constexpr std::string_view kMagic = "NubboMapFormat";
constexpr int kNewestVersion = 101;

bool refuse(std::string_view reason) {
    log(reason);
    return false;
}

}  // namespace

Bytes NubboMapReader::readMapBytes(const std::string& name) {
    Logger::log("READMAP", name);
    // A missing file becomes an empty buffer, which LoadFromBytes refuses without a log line of
    // its own.
    return readFile(format("data/Maps/%s", name.c_str())).value_or(Bytes{});
}

bool NubboMapReader::LoadFromBytes(ByteView file) {
    layers_.clear();
    if (file.empty()) return false;

    MapBytes bytes(file);
    if (bytes.readUTF8String() != kMagic) return refuse("Map::MAPFILE_MARK mismatch.");
    if (const int version = bytes.readInteger(); version > kNewestVersion) {
        return refuse(format("Map::Map File Version(%d) > Reader Supported Version(%d)", version, kNewestVersion));
    }

    const bool whole = readContents(bytes);
    if (whole && moveCandiesIntoTerrain()) return true;
    // Layers read before the failure are dropped as well, so a refused map never stays half
    // loaded.
    layers_.clear();
    return refuse(whole ? "Map::The map has no \"Block\" grid." : "Map::The map is damaged or cut off.");
}

bool NubboMapReader::readContents(MapBytes& file) {
    MapBytes header(file.readByteBuffer());
    mapWidth_ = header.readUTF8KeyInt("MapWidth");
    mapHeight_ = header.readUTF8KeyInt("MapHeight");
    mapTitle_ = header.readUTF8KeyString("MapTitle");
    const int layerCount = header.readUTF8KeyInt("LayerCount");
    if (header.isDamaged()) return false;

    for (int i = 0; i < layerCount; ++i) {
        // Each layer gets a reader for its own block, so one that leaves bytes unread does not
        // shift the next. If the file ends early, the block is empty, reading its name marks it as
        // damaged, and the loop stops however large the count is.
        if (!readLayer(MapBytes(file.readByteBuffer()))) return false;
    }
    return true;
}

bool NubboMapReader::readLayer(MapBytes block) {
    const std::string name = block.readUTF8KeyString("LayerName");
    const std::string type = block.readUTF8KeyString("LayerType");
    if (block.isDamaged()) return false;

    if (type == "MapLayer") {
        return layers_.emplace_back(make<TileLayer>(name))->LoadFrom(*this, block);
    }
    if (type == "MapLayerTiled") {
        const auto grid = make<TileArrayLayer>(name);
        if (!grid->LoadFrom(*this, block)) return false;
        // The grid's size after trimming replaces the one from the header, so this has to follow
        // LoadFrom.
        mapWidth_ = grid->getWidth();
        mapHeight_ = grid->getHeight();
        layers_.emplace_back(grid);
        return true;
    }
    log(format("Layers Type %s is not supported.", type.c_str()));
    // An unknown layer type is skipped, not treated as damage; its block has already been taken
    // from the file.
    return true;
}

/// In the grid a candy is found by its place, which matters when there are thousands. Returns false without terrain.
bool NubboMapReader::moveCandiesIntoTerrain() {
    // The name alone is not enough: a layer of free objects called "Block" fails the cast and
    // counts as no terrain.
    const auto* terrain = dynamic_cast<TileArrayLayer*>(getTileLayer(kBlockLayerName));
    if (!terrain || terrain->getCells().empty()) return false;

    if (TileLayer* items = getTileLayer(kItemLayer2Name)) {
        // takeTiles removes the candies from the item layer, so none exists twice. A tile's y
        // starts at 1 and the grid's rows at 0: a candy with y 5 lands in row 4, where its id
        // replaces the one in the cell.
        for (const Ref<MapTile>& candy : items->takeTiles(isGridCandy)) {
            // A candy outside the grid is dropped.
            if (MapTile* cell = terrain->getMapTile(candy->x, candy->y - 1))
                cell->objectSourceID = candy->objectSourceID;
        }
    }
    return true;
}

TileLayer* NubboMapReader::getTileLayer(std::string_view name) const {
    const auto found = std::ranges::find(layers_, name, &TileLayer::getName);
    return found == layers_.end() ? nullptr : found->get();
}

}  // namespace nubbo
