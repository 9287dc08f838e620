/*
 * Builds map files in memory, loads them through NubboMapReader and checks the layers that come
 * out. The first tests cover good files: trimming, offsets, sorting and the move of candies from
 * an object list into the terrain grid. The later ones feed broken files, from wrong headers and
 * impossible sizes to cuts and damage at each byte. Most share one small terrain, whose empty edge
 * is there to be trimmed away.
 */
#include <gmock/gmock.h>

#include <climits>

#include "Classes/Play/MapFile.h"
#include "Play/PlayManager/Map/NubboMapReader.h"
#include "Play/PlayManager/Map/TileArrayLayer.h"

namespace nubbo {
namespace {

using namespace map_file;
using testing::ElementsAre;

// One character wide, so that empty cells keep the grids below readable as pictures.
constexpr int _ = OBJECT_NONE;

// Four columns by three rows, with the right column and the top row empty. Trimming leaves 3 by 2,
// a size that several expectations below rely on.
const std::string kTerrain = grid("Block", 4,
                                  {9001, 1002, 8999, _,  //
                                   _, 1002, _, _,        //
                                   _, _, _, _});

/// From a buffer of exactly the file's size, where a sanitizer sees any read past the end.
bool load(NubboMapReader& reader, const std::string& file) {
    return reader.LoadFromBytes(Bytes(file.begin(), file.end()));
}
bool loads(const std::string& file) {
    NubboMapReader reader;
    return load(reader, file);
}

std::vector<int> idsOf(const TileLayer* layer) {
    std::vector<int> ids;
    for (const auto& tile : layer->getTiles()) ids.push_back(tile->objectSourceID);
    return ids;
}

// The reader's arguments are the column offset, 100, and the chapter, 2. The offset moves columns
// only, so three trimmed columns span 100 to 102 and end at 103. Ids from 9001 up take the
// chapter's look: 9001 becomes 1201 in chapter 2, and 9017 without a chapter becomes 1017, while
// 1002 and 8999 stay as they are.
TEST(MapReader, TrimsTheGridAndPlacesItAtItsOffsetInTheChaptersLook) {
    NubboMapReader reader(100, 2);
    ASSERT_TRUE(load(reader, map({kTerrain})));
    const auto* terrain = dynamic_cast<TileArrayLayer*>(reader.getTileLayer("Block"));

    EXPECT_EQ(reader.getMapTitle(), "A test");
    EXPECT_EQ(reader.getMapWidth(), 3);
    EXPECT_EQ(reader.getMapHeight(), 2);
    EXPECT_EQ(terrain->getEndX(), 103);
    EXPECT_EQ(terrain->getMapTile(100, 0)->objectSourceID, 1201);
    // Row 0 of the lookup holds a tile whose own y is 1.
    EXPECT_EQ(terrain->getMapTile(100, 0)->y, 1);
    EXPECT_EQ(terrain->getMapTile(102, 0)->objectSourceID, 8999);
    EXPECT_EQ(terrain->getMapTile(101, 1)->objectSourceID, 1002);
    EXPECT_TRUE(terrain->getMapTile(100, 1)->isEmpty());
    // One step beyond each of the four edges gives null, unlike an empty cell inside the grid,
    // which gives a tile that says it is empty.
    for (const auto& [x, row] : {std::pair{99, 0}, {103, 0}, {100, -1}, {100, 2}}) {
        EXPECT_EQ(terrain->getMapTile(x, row), nullptr);
    }
    EXPECT_EQ(TileLayer::getObjtctSourceID(NubboMapReader::kNoChapter, 9017), 1017);
}

// Objects in the same column keep their order in the file: ids 1 and 2 both stand in column 2 and
// stay in that order although their rows are 5 and 0. The skipped layer has the same name as the
// real one, so it must not take its place.
TEST(MapReader, SortsObjectsByColumnAndSkipsLayersItDoesNotKnow) {
    NubboMapReader reader;
    ASSERT_TRUE(load(reader, map({layer("Item1", "MapLayerCurved", "??"), kTerrain,
                                  list("Item1", {{7, 0, 3}, {2, 5, 1}, {2, 0, 2}}, {"a.png", "", "b.png"})})));
    const TileLayer* objects = reader.getTileLayer("Item1");
    EXPECT_THAT(idsOf(objects), ElementsAre(1, 2, 3));
    EXPECT_THAT(objects->getImageList(), ElementsAre("a.png", "b.png"));
    // For an object list the second argument is the position within the column, not the row: index
    // 1 is the second object of column 2, whose row is 0.
    EXPECT_EQ(objects->getMapTile(2, 1)->objectSourceID, 2);
    EXPECT_EQ(reader.getTileLayer("item1"), nullptr);
}

// Inside means inside the trimmed 3 by 2 grid. The candy at 0, 1 lands in the empty cell at column
// 10, while those at column 3, row 2 and -1, -1 vanish from the list as well. Rubies and hidden
// candies stay objects even where a cell is free.
TEST(MapReader, MovesCandiesIntoTheGridAndDropsThoseOutsideIt) {
    NubboMapReader reader(10, 0);
    ASSERT_TRUE(load(reader, map({kTerrain, list("Item2", {{0, 1, 2001},
                                                           {1, 1, OBJECT_RUBY},
                                                           {2, 1, OBJECT_HIDDEN_CANDY_5},
                                                           {3, 0, 2002},
                                                           {0, 2, 2003},
                                                           {-1, -1, 2004}})})));
    EXPECT_EQ(reader.getTileLayer("Block")->getMapTile(10, 1)->objectSourceID, 2001);
    EXPECT_THAT(idsOf(reader.getTileLayer("Item2")), ElementsAre(OBJECT_RUBY, OBJECT_HIDDEN_CANDY_5));
}

TEST(MapReader, RefusesWhatCannotBePlayed) {
    // Writes a single cell whatever size it claims. The 1 by 1 case has to load first, or the
    // refusals below could come from the helper itself.
    const auto sized = [](int width, int height) {
        return map({layer("Block", "MapLayerTiled", keyed("Width", width) + keyed("Height", height) + integer(1001))});
    };
    ASSERT_TRUE(loads(sized(1, 1)));

    // Some sizes get past a simple product check: -1 times -1 is 1, just the one cell present, and
    // 65536 squared is 0 in 32 bits.
    const std::pair<const char*, std::string> cases[] = {
        {"another mark", map({kTerrain}, "nubbomapformat")},
        {"a newer version", map({kTerrain}, "NubboMapFormat", 102)},
        {"no terrain", map({list("Item2", {{0, 0, 2001}})})},
        {"terrain that is a list", map({list("Block", {{0, 0, 1001}})})},
        {"terrain without cells", sized(-1, -1)},
        {"more cells than bytes", sized(2, 1)},
        {"a size that wraps round", sized(1 << 16, 1 << 16)},
        {"an object at the end of the numbers", map({kTerrain, list("Item1", {{INT_MAX, INT_MAX, 5000}})})},
    };
    for (const auto& [what, file] : cases) EXPECT_FALSE(loads(file)) << what;
}

// A shortened file must fail at each length and leave no terrain behind. A damaged byte may still
// give a playable map, so there the test asks only that the result agrees with whether the terrain
// exists.
TEST(MapReader, ACutOffMapFailsAndADamagedOneReadsNothingBeyondItsData) {
    const std::string file = map({kTerrain, list("Item2", {{0, 1, 2001}, {1, 1, 3000}}, {"a.png"})});
    ASSERT_TRUE(loads(file));

    for (std::size_t at = 0; at < file.size(); ++at) {
        NubboMapReader reader;
        EXPECT_FALSE(load(reader, file.substr(0, at))) << at;
        EXPECT_EQ(reader.getTileLayer("Block"), nullptr);

        for (const char damage : {'\x00', '\x7f', '\xff'}) {
            std::string damaged = file;
            damaged[at] = damage;
            const bool loaded = load(reader, damaged);
            EXPECT_EQ(loaded, reader.getTileLayer("Block") != nullptr);
        }
    }
}

}  // namespace
}  // namespace nubbo
