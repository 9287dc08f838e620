#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Files/Files.h"
#include "Play/PlayManager/Map/TileLayer.h"

namespace nubbo {

inline constexpr const char* kWallLayerName = "Background";
inline constexpr const char* kBackObjectLayerName = "BackgroundObjects";
inline constexpr const char* kBlockLayerName = "Block";
inline constexpr const char* kItemLayer1Name = "Item1";
inline constexpr const char* kItemLayer2Name = "Item2";

/// Reads one ".nubbomap" file into its layers. It may work on any one thread, and reports nothing but log lines:
/// what a map that does not load means is the caller's to say.
class NubboMapReader {
public:
    static constexpr int kNoChapter = -1;

    /// `xOffset` is the world column at which the map begins; `chapter` gives meaning to chapter-local block ids.
    explicit NubboMapReader(int xOffset = 0, int chapter = kNoChapter) : chapter_(chapter), xOffset_(xOffset) {}

    /// The bytes of a map in the package; none when it is missing.
    static Bytes readMapBytes(const std::string& name);

    bool Load(const std::string& name) { return LoadFromBytes(readMapBytes(name)); }
    /// Refuses a damaged map and one without terrain, and then has no layers.
    bool LoadFromBytes(ByteView file);

    /// The first layer of exactly that name, or null.
    TileLayer* getTileLayer(std::string_view name) const;

    int getChapter() const { return chapter_; }
    int getXOffset() const { return xOffset_; }
    /// In tiles: the trimmed size of the last grid.
    int getMapWidth() const { return mapWidth_; }
    int getMapHeight() const { return mapHeight_; }
    const std::string& getMapTitle() const { return mapTitle_; }

private:
    bool readContents(MapBytes& file);
    bool readLayer(MapBytes block);
    bool moveCandiesIntoTerrain();

    int chapter_;
    int xOffset_;
    int mapWidth_ = 0;
    int mapHeight_ = 0;
    std::string mapTitle_;
    std::vector<Ref<TileLayer>> layers_;
};

}  // namespace nubbo
