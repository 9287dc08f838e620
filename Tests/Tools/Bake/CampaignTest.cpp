// Rules for the campaign's content as a whole, which no single map can break on its own: each stage has a set piece
// of its own, every kind of object is met somewhere, and every chapter's mechanics have their loading tips.
#include <gmock/gmock.h>
#include <json/value.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <unordered_map>

#include "Common/ProjectPaths.h"
#include "Core/Files.h"
#include "Core/Syntax.h"
#include "Maps/Compiler/CompiledMap.h"
#include "Maps/Compiler/Parser.h"
#include "Maps/Compiler/Terrain.h"
#include "Play/PlayManager/ObjectIds.h"

namespace bake::maps {
namespace {

using namespace testing;

/// Columns count as shared when a run of this many of them, one after another, is found in another stage too.
/// Columns count as shared when a run of this many of them, one after another, is found in another stage too: more
/// than a second of running.
constexpr int kSharedRun = 8;
/// A run counts only when it holds this many different columns besides plain ground, so that a trail of candy, or a
/// trail with one kind of hazard along it, which any stage may have, is no set piece.
constexpr int kLeastVariety = 3;
constexpr int kSlowFloorCode = 25;
constexpr int kFastFloorCode = 26;
/// At most this share of a stage's columns may come from any one other stage.
constexpr double kMostShared = 0.5;

struct Stage {
    std::string name;
    Layout layout;
};

/// Every campaign stage that is drawn as a map, in order.
const std::vector<Stage>& stages() {
    static const std::vector<Stage> all = [] {
        const std::string maps = tools::contentDir() + "/Maps";
        Segments segments;
        for (const auto& entry : std::filesystem::directory_iterator(maps + "/Segments")) {
            const std::string file = "Maps/Segments/" + entry.path().filename().string();
            parseSegments(file, *readFile(entry.path().string()), segments);
        }
        std::vector<Stage> found;
        for (int chapter = 1; chapter <= kChapters; ++chapter) {
            for (int stage = 1; stage <= kHardBossStage; ++stage) {
                char name[16];
                std::snprintf(name, sizeof name, "Chapter%d/%02d", chapter, stage);
                const std::optional<std::string> text = readFile(maps + "/" + name + ".map");
                if (!text) continue;
                Layout layout = parseMap(std::string("Maps/") + name + ".map", *text, segments);
                if (layout.name.hasOwnMap()) found.push_back({name, std::move(layout)});
            }
        }
        return found;
    }();
    return all;
}

/// What a column holds, from the ground up, with the empty cells on top left out.
std::string contentOf(const Column& column) {
    std::string cells = column.cells;
    cells.erase(cells.find_last_not_of(kEmpty) + 1);
    return cells;
}

/// Plain ground with nothing on it, under the roof if the map has one.
bool isPlain(const Layout& layout, const std::string& cells) {
    for (size_t row = 0; row < cells.size(); ++row) {
        const bool roof = layout.roofRow && static_cast<int>(row) == *layout.roofRow;
        if (cells[row] != (row == 0 || roof ? kTerrain : kEmpty)) return false;
    }
    return !cells.empty();
}

struct Sharing {
    /// Of the first stage's columns that are not plain ground, how many lie in a run that the second stage has too.
    int shared = 0;
    int columns = 0;
    /// Where they lie, as "120-131".
    std::vector<std::string> where;

    double share() const { return columns == 0 ? 0 : static_cast<double>(shared) / columns; }
};

std::vector<std::string> stretches(const std::vector<bool>& marks) {
    std::vector<std::string> found;
    for (int column = 0; column < std::ssize(marks);) {
        if (!marks[column]) {
            ++column;
            continue;
        }
        const int first = column;
        while (column < std::ssize(marks) && marks[column]) ++column;
        found.push_back(std::to_string(first) + "-" + std::to_string(column - 1));
    }
    return found;
}

/// For each ordered pair of stages that share anything, by their indices in `stages()`.
/// The third boss's two stages are left out: its chase and its hard chase are one floor by design, as the other
/// bosses' two stages draw from the same pieces.
std::map<std::pair<int, int>, Sharing> measureSharing() {
    // Each distinct column gets a number, so that a run of columns can be compared as a string of numbers.
    std::unordered_map<std::string, int> numbers;
    std::vector<std::vector<int>> columns;
    std::vector<std::vector<bool>> plain;
    for (const Stage& stage : stages()) {
        auto& numbered = columns.emplace_back();
        auto& isPlainColumn = plain.emplace_back();
        for (const Column& column : stage.layout.columns) {
            const std::string cells = contentOf(column);
            numbered.push_back(numbers.try_emplace(cells, static_cast<int>(numbers.size())).first->second);
            isPlainColumn.push_back(isPlain(stage.layout, cells));
        }
    }

    // Where each run of columns occurs, but for runs of plain ground alone.
    std::map<std::vector<int>, std::set<int>> runs;
    const auto eachRun = [&](int stage, auto&& visit) {
        if (stages()[stage].layout.name.isBossStage()) return;
        const auto& numbered = columns[stage];
        for (int start = 0; start + kSharedRun <= std::ssize(numbered); ++start) {
            const auto first = plain[stage].begin() + start;
            if (std::all_of(first, first + kSharedRun, [](bool isPlainColumn) { return isPlainColumn; })) continue;
            std::vector<int> run(numbered.begin() + start, numbered.begin() + start + kSharedRun);
            std::set<int> variety;
            for (int i = 0; i < kSharedRun; ++i) {
                if (!plain[stage][start + i]) variety.insert(run[i]);
            }
            if (std::ssize(variety) < kLeastVariety) continue;
            visit(start, run);
        }
    };
    for (int stage = 0; stage < std::ssize(columns); ++stage) {
        eachRun(stage, [&](int, std::vector<int> run) { runs[std::move(run)].insert(stage); });
    }

    std::map<std::pair<int, int>, Sharing> sharing;
    for (int stage = 0; stage < std::ssize(columns); ++stage) {
        std::map<int, std::vector<bool>> sharedWith;
        eachRun(stage, [&](int start, const std::vector<int>& run) {
            for (int other : runs.at(run)) {
                if (other == stage) continue;
                auto& marks = sharedWith.try_emplace(other, columns[stage].size(), false).first->second;
                std::fill(marks.begin() + start, marks.begin() + start + kSharedRun, true);
            }
        });
        const int ownColumns = static_cast<int>(std::ranges::count(plain[stage], false));
        for (const auto& [other, marks] : sharedWith) {
            int shared = 0;
            for (size_t column = 0; column < marks.size(); ++column) shared += marks[column] && !plain[stage][column];
            sharing[{stage, other}] = {shared, ownColumns, stretches(marks)};
        }
    }
    return sharing;
}

TEST(Campaign, EachStageSharesAtMostHalfOfItsColumnsWithAnyOther) {
    ASSERT_THAT(stages(), SizeIs(Gt(70)));
    const auto sharing = measureSharing();
    std::vector<std::pair<std::pair<int, int>, Sharing>> worst(sharing.begin(), sharing.end());
    std::ranges::sort(worst, [](const auto& a, const auto& b) { return a.second.share() > b.second.share(); });
    for (size_t i = 0; i < std::min<size_t>(worst.size(), 8); ++i) {
        const auto& [pair, measured] = worst[i];
        std::printf("%s shares %d of its %d columns with %s (%.0f%%)\n", stages()[pair.first].name.c_str(),
                    measured.shared, measured.columns, stages()[pair.second].name.c_str(), 100 * measured.share());
    }
    for (const auto& [pair, measured] : worst) {
        EXPECT_LE(measured.share(), kMostShared)
            << stages()[pair.first].name << " shares " << measured.shared << " of its " << measured.columns
            << " columns that are not plain ground with " << stages()[pair.second].name << ", in its columns "
            << testing::PrintToString(measured.where);
    }
}

TEST(Campaign, ASharedColumnIsOneInACommonRunThatIsNotPlainGround) {
    Segments none;
    const Layout layout = parseMap("Maps/Chapter1/01.map", "run 3\n|.x.o\n|####\nrun 5", none);
    EXPECT_TRUE(isPlain(layout, contentOf(layout.columns[0])));
    EXPECT_FALSE(isPlain(layout, contentOf(layout.columns[4])));
    EXPECT_TRUE(isPlain(layout, contentOf(layout.columns[5])));
    const Layout roofed = parseMap("Maps/Chapter5/01.map", "roof 9\nrun 3\n|.a\n|##", none);
    EXPECT_TRUE(isPlain(roofed, contentOf(roofed.columns[0])));
    EXPECT_FALSE(isPlain(roofed, contentOf(roofed.columns[4])));
}

/// A special block, which is the same in every chapter.
constexpr int sharedBlock(int code) {
    return nubbo::OBJECT_SHARED_BLOCK + code;
}

/// The kind of a catalogue id, by its first id; nothing for the ids that no campaign stage can hold: terrain and
/// scenery, the goal's flags, the credits' props, and whatever belongs to a boss fight alone.
std::optional<int> stageKindOf(int id) {
    using namespace nubbo;
    if (isAmong(id, OBJECT_CANDY_1, kCandyColours)) return OBJECT_CANDY_1;
    if (isAmong(id, OBJECT_CANDY_10, kCandyColours)) return OBJECT_CANDY_10;
    if (isAmong(id, OBJECT_CANDY_100, kCandyColours)) return OBJECT_CANDY_100;
    if (isAmong(id, OBJECT_GREEN_ZAPPER, kZapperLengths)) return OBJECT_GREEN_ZAPPER;
    if (isAmong(id, OBJECT_WHITE_ZAPPER, kZapperLengths)) return OBJECT_WHITE_ZAPPER;
    if (isAmong(id, sharedBlock(BLOCK_CODE_DOOR_FIRST), BLOCK_CODE_DOOR_LAST - BLOCK_CODE_DOOR_FIRST + 1))
        return sharedBlock(BLOCK_CODE_DOOR_FIRST);
    // A chapter's loose block.
    if (isAmong(id, OBJECT_BLOCK, kChapters * kBlocksPerChapter) && id % kBlocksPerChapter == int{kLooseBlock})
        return OBJECT_BLOCK + int{kLooseBlock};
    switch (id) {
        case OBJECT_RUBY:
        case OBJECT_CANDY_200:
        case OBJECT_WHITE_CANDY:
        case OBJECT_HIDDEN_CANDY_5:
        case OBJECT_HIDDEN_CANDY_20:
        case OBJECT_HIDDEN_CANDY_150:
        case OBJECT_BOMB:
        case OBJECT_AIR_BOMB:
        case OBJECT_MOVING_BOMB:
        case OBJECT_MISSILE:
        case OBJECT_TANK:
        case OBJECT_ROCKET:
        case OBJECT_NIGHT_VISION:
        case OBJECT_CHECKPOINT:
        case OBJECT_EGG_BOMB:
        case OBJECT_END_POINT:
        case OBJECT_TUTORIAL:
        case OBJECT_TUTORIAL + 1:
        case OBJECT_TUTORIAL + 2:
        case OBJECT_TUTORIAL + 3:
        case OBJECT_SPEED_UP:
        case OBJECT_UTIL_BALLOON + 122:
        case OBJECT_UTIL_BALLOON + 123:
        case OBJECT_UTIL_BALLOON + 125:
        case OBJECT_BALLOON_FAIL:
        case sharedBlock(BLOCK_CODE_FRAGILE):
        case sharedBlock(BLOCK_CODE_BUTTON):
        case sharedBlock(BLOCK_CODE_JUMP_TILE):
        case sharedBlock(kSlowFloorCode):
        case sharedBlock(kFastFloorCode): return id;
        default: return std::nullopt;
    }
}

/// Ids that the catalogue holds and that no stage is meant to: those of the boss fights, the terrain and scenery of
/// the chapters and the credits, and the goal's flags.
bool isOutsideTheStages(int id) {
    using namespace nubbo;
    return isAmong(id, OBJECT_BOSS2_ZAPPER, kZapperLengths) || id == OBJECT_BOSS2_OBSTACLE ||
           id == OBJECT_BOSS5_LASER || id == OBJECT_BOSS5_MISSILE || id == OBJECT_BATTERY ||
           isAmong(id, kFirstGoalFlag, kChapters) || isAmong(id, kCreditsBlockBase, kBlocksPerChapter) ||
           isAmong(id, OBJECT_BLOCK, kChapters * kBlocksPerChapter);
}

TEST(Campaign, EveryKindOfObjectThatAStageCanHoldIsInOne) {
    const Catalogue catalogue = parseCatalogue(*readFile(tools::contentDir() + "/" + kCatalogueSource));
    std::set<int> kinds;
    for (const auto& [id, entry] : catalogue) {
        if (const auto kind = stageKindOf(id)) {
            kinds.insert(*kind);
        } else {
            EXPECT_TRUE(isOutsideTheStages(id))
                << "the catalogue's " << entry.name << " (" << id << ") is of no kind that this test knows";
        }
    }
    ASSERT_THAT(kinds, SizeIs(Gt(30)));

    std::map<int, std::string> placed;
    for (const Stage& stage : stages()) {
        const CompiledMap map = compileMap(stage.layout, catalogue);
        for (const auto* list : {&map.blocks, &map.markers, &map.items}) {
            for (const Placement& placement : *list) {
                const auto kind = stageKindOf(placement.id);
                if (kind) placed.try_emplace(*kind, stage.name);
            }
        }
    }
    for (const int kind : kinds) {
        EXPECT_TRUE(placed.contains(kind)) << "no stage holds a " << catalogue.at(kind).name << " (" << kind << ")";
    }
}

}  // namespace
}  // namespace bake::maps
