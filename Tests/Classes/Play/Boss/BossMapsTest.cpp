// What each fight asks of its maps, read from the baked maps as the game reads them.
#include <algorithm>
#include <memory>

#include "Classes/Play/Boss/BossTest.h"
#include "Play/PlayManager/Map/NubboMapReader.h"
#include "Play/PlayManager/Map/TileArrayLayer.h"
#include "Play/PlayManager/PlayManager.h"

namespace nubbo {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::Not;
using tools::Driver;

constexpr const char* kItemLayers[] = {"Item1", "Item2", "Item3"};
constexpr float kTilePixels = 64;

struct Placed {
    int column;
    /// From 0, the ground's own row.
    int row;
    int id;
};

class BossMaps : public BossTest {
protected:
    void SetUp() override { game_.emplace().prepare(); }

    /// The maps of a chapter's hard boss, which has all of its pieces; a boss without pieces has the one.
    std::vector<std::unique_ptr<NubboMapReader>> readMaps(int chapter) {
        game_->selectStage(chapter, Driver::kHardBoss);
        const stageObject& stage = *PlayManager::get()->getCurrentStageObject();
        std::vector<std::string> names{stage.file};
        if (stage.mapCount > 0) {
            names.clear();
            for (int piece = 1; piece <= stage.mapCount; ++piece) {
                names.push_back(format("Boss_%02d_%02d.nubbomap", chapter, piece));
            }
        }
        std::vector<std::unique_ptr<NubboMapReader>> maps;
        for (const std::string& name : names) {
            auto& reader = maps.emplace_back(std::make_unique<NubboMapReader>(0, chapter - 1));
            EXPECT_TRUE(reader->Load(name)) << name;
        }
        return maps;
    }
    static const TileArrayLayer& terrainOf(const NubboMapReader& map) {
        return *dynamic_cast<const TileArrayLayer*>(map.getTileLayer("Block"));
    }
    static std::vector<Placed> objectsOf(const NubboMapReader& map) {
        std::vector<Placed> objects;
        for (const char* name : kItemLayers) {
            if (const TileLayer* layer = map.getTileLayer(name)) {
                for (const auto& tile : layer->getTiles())
                    objects.push_back({tile->x, tile->y - 1, tile->objectSourceID});
            }
        }
        std::ranges::sort(objects, {}, &Placed::column);
        return objects;
    }
    static std::vector<int> idsOf(const NubboMapReader& map) {
        std::vector<int> ids;
        for (const Placed& object : objectsOf(map)) ids.push_back(object.id);
        return ids;
    }
    /// A repair puts the hero down where it fell, so no column may lack its ground.
    static std::vector<int> pitsOf(const NubboMapReader& map) {
        const TileArrayLayer& terrain = terrainOf(map);
        std::vector<int> pits;
        for (int column = terrain.getStartX(); column < terrain.getEndX(); ++column) {
            const MapTile* ground = terrain.getMapTile(column, 0);
            if (!ground || !isBlockTile(ground->objectSourceID)) pits.push_back(column);
        }
        return pits;
    }
    static bool isFlat(const NubboMapReader& map) {
        const TileArrayLayer& terrain = terrainOf(map);
        return std::ranges::none_of(terrain.getCells(), [](const Ref<MapTile>& cell) {
            return cell->y > 1 && isBlockTile(cell->objectSourceID);
        });
    }
};

TEST_F(BossMaps, NoBossMapHasAPit) {
    for (const int chapter : {1, 2, 3, 5}) {
        for (const auto& map : readMaps(chapter)) {
            SCOPED_TRACE(map->getMapTitle());
            EXPECT_THAT(pitsOf(*map), IsEmpty());
        }
    }
}

// Her bombs land at one height, and the tank is the only way to hurt her.
TEST_F(BossMaps, EveryPieceOfThePinksIsFlatAndHasATank) {
    for (const auto& map : readMaps(1)) {
        SCOPED_TRACE(map->getMapTitle());
        EXPECT_TRUE(isFlat(*map));
        EXPECT_THAT(idsOf(*map), Contains(OBJECT_TANK));
    }
}

// The scene lets those through as harmless, and the Hunter drops no rubies of his own.
TEST_F(BossMaps, TheHuntersPiecesHoldNoHazardThatHeWouldDisarmAndTheirRubies) {
    int rubies = 0;
    for (const auto& map : readMaps(2)) {
        SCOPED_TRACE(map->getMapTitle());
        const std::vector<int> ids = idsOf(*map);
        for (const int harmless : {OBJECT_AIR_BOMB, OBJECT_MISSILE, OBJECT_BOSS2_OBSTACLE}) {
            EXPECT_THAT(ids, Not(Contains(harmless)));
        }
        EXPECT_THAT(ids, Contains(OBJECT_BATTERY));
        rubies += static_cast<int>(std::ranges::count(ids, OBJECT_RUBY));
    }
    EXPECT_GE(rubies, kRubiesPerStage);
}

// Her walls are passed only with night vision, so it must never run out for want of an item, at its lowest level.
TEST_F(BossMaps, TheChaseEndsAndNightVisionComesOftenEnoughToLastFromOneToTheNext) {
    for (const int stage : {Driver::kBoss, Driver::kHardBoss}) {
        game_->selectStage(3, stage);
        NubboMapReader map(0, 2);
        ASSERT_TRUE(map.Load(PlayManager::get()->getCurrentStageObject()->file));
        SCOPED_TRACE(map.getMapTitle());
        const std::vector<int> ids = idsOf(map);
        EXPECT_THAT(ids, Contains(OBJECT_END_POINT));
        EXPECT_EQ(std::ranges::count(ids, OBJECT_RUBY), kRubiesPerStage);

        int last = 0;
        const float secondsPerColumn = kTilePixels * posScale() / tuning().BOSS_3_MAP_RUNNING_VELOCITY;
        for (const Placed& object : objectsOf(map)) {
            if (object.id != OBJECT_NIGHT_VISION) continue;
            EXPECT_LE(static_cast<float>(object.column - last) * secondsPerColumn, tuning().VISION_ITEM_1_DURATION)
                << "column " << object.column;
            last = object.column;
        }
        EXPECT_GT(last, 0);
    }
}

}  // namespace
}  // namespace nubbo
