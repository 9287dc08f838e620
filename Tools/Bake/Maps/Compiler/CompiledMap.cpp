#include "Maps/Compiler/CompiledMap.h"

#include <algorithm>

#include "Maps/Compiler/Terrain.h"
#include "Play/PlayManager/ObjectIds.h"

namespace bake::maps {
namespace {

using namespace nubbo;

constexpr int kZapperRows[kZapperLengths] = {2, 3, 4, 7};
constexpr int kWallPictures = 2;
constexpr int kLeastSceneryGap = 2;
constexpr unsigned kSceneryGapRange = 5;
/// The scenery of the credits passes in front of the text, so there is less of it.
constexpr int kLeastCreditsGap = 10;
/// Scenery stands on the ground row's floor, so that nothing hovers where there is a pit.
constexpr int kSceneryRow = 0;

class Compiler {
public:
    Compiler(const Layout& layout, const Catalogue& catalogue) : layout_(layout), catalogue_(catalogue) {}

    CompiledMap compile() {
        map_.title = layout_.title;
        map_.width = layout_.width();
        map_.height = kLeastRows;
        for (const Mark& mark : layout_.marks()) {
            place(mark);
            // The game measures only the first of a run's pieces, so all are alike.
            if (!layout_.name.isPiece()) map_.height = std::max(map_.height, mark.row + 2);
        }
        if (layout_.name.kind == MapKind::Stage) addWalls();
        layout_.scenery ? placeScenery() : scatterScenery();
        return std::move(map_);
    }

private:
    bool isCredits() const { return layout_.name.kind == MapKind::Credits; }
    int chapter() const { return layout_.name.kind == MapKind::EndlessPiece ? 1 : layout_.name.group; }

    int catalogueId(int id) const {
        if (id >= OBJECT_LOCAL_BASE && isCredits()) return id - OBJECT_LOCAL_BASE + kCreditsBlockBase;
        return idInChapter(id, chapter());
    }

    /// Only an endless piece leaves it to the game to choose the chapter.
    int idInFile(int id) const { return layout_.name.kind == MapKind::EndlessPiece ? id : catalogueId(id); }

    void place(const Mark& mark) {
        const int id = mark.symbol.id;
        const auto put = [&](std::vector<Placement>& layer, int chosen) {
            layer.push_back({mark.startColumn(), mark.row, idInFile(chosen), &mark.symbol});
        };
        if (mark.symbol.role == Role::Terrain) {
            put(map_.blocks, id + chooseTerrainTile(layout_, mark.column, mark.row));
        } else if (mark.symbol.isSolid()) {
            put(map_.blocks, isDoorBlock(id) ? id + doorPart(mark) : id);
        } else if (mark.symbol.role == Role::Marker) {
            if (id == OBJECT_END_POINT && chapter() > 0) put(map_.markers, kFirstGoalFlag + chapter() - 1);
            put(map_.markers, id);
        } else if (isGreenZapper(id) || isWhiteZapper(id) || isBoss2Zapper(id)) {
            placeZappers(mark);
        } else {
            const bool hasColours = isSmallCandy(id) || isMiddleCandy(id) || isLargeCandy(id);
            put(map_.items, hasColours ? id + (mark.column + 2 * mark.row) % kCandyColours : id);
        }
    }

    bool continues(const Mark& mark, int rowsUp) const {
        return layout_.at(mark.column, mark.row + rowsUp) == mark.symbol.character;
    }

    /// The foot, the middle or the head.
    int doorPart(const Mark& mark) const {
        if (!continues(mark, -1)) return 0;
        return continues(mark, 1) ? 1 : 2;
    }

    /// Fills an upright run, from its foot, with the longest zappers that leave no single cell over.
    void placeZappers(const Mark& mark) {
        if (continues(mark, -1)) return;
        int rows = 1;
        while (continues(mark, rows)) ++rows;
        if (rows == 1) layout_.failAt(mark.column, mark.row, "a zapper stands upright and is at least two cells high");
        for (int row = mark.row; rows > 0;) {
            int kind = kZapperLengths - 1;
            while (kZapperRows[kind] > rows || rows - kZapperRows[kind] == 1) --kind;
            map_.items.push_back({mark.column, row, mark.symbol.id + kind, &mark.symbol});
            row += kZapperRows[kind];
            rows -= kZapperRows[kind];
        }
    }

    void addWalls() {
        for (int i = 0; i < kWallPictures; ++i) {
            map_.walls.push_back("Backgrounds/bg_st" + std::to_string(chapter()) + "_wall" + twoDigits(i) + ".png");
        }
    }

    std::vector<int> sceneryIds() const {
        std::vector<int> ids;
        for (int id = OBJECT_LOCAL_BASE + kFirstSceneryCode; catalogue_.contains(catalogueId(id)); ++id)
            ids.push_back(id);
        return ids;
    }

    /// The credits have no layer for scenery, but show whatever unknown object lies among the markers.
    void addScenery(int column, int id) {
        if (isCredits()) {
            map_.markers.push_back({column, 1, idInFile(id)});
        } else {
            map_.scenery.push_back({column, kSceneryRow, idInFile(id)});
        }
    }

    void placeScenery() {
        const std::vector<int> ids = sceneryIds();
        for (const PlacedScenery& placed : *layout_.scenery) {
            const auto id =
                std::ranges::find(ids, placed.name, [&](int i) { return catalogue_.at(catalogueId(i)).name; });
            if (id == ids.end()) placed.origin.fail("this chapter has no scenery called " + placed.name);
            addScenery(placed.column, *id);
        }
    }

    /// Each is drawn from those that have not been seen for longest, so none comes twice on a screen.
    void scatterScenery() {
        std::vector<int> waiting = sceneryIds();
        if (waiting.empty()) return;
        const int seed = layout_.name.group * kBlocksPerChapter + layout_.name.number;
        std::ranges::sort(waiting, {}, [&](int id) { return scramble(seed, id); });
        const int leastGap = isCredits() ? kLeastCreditsGap : kLeastSceneryGap;
        for (int column = 0;;) {
            column += leastGap + static_cast<int>(scramble(column, seed) % kSceneryGapRange);
            if (column >= map_.width) return;
            const auto chosen = waiting.begin() + scramble(seed, column) % ((waiting.size() + 1) / 2);
            addScenery(column, *chosen);
            column += (catalogue_.at(catalogueId(*chosen)).width + kTilePixels - 1) / kTilePixels;
            std::rotate(chosen, chosen + 1, waiting.end());
        }
    }

    const Layout& layout_;
    const Catalogue& catalogue_;
    CompiledMap map_;
};

}  // namespace

CompiledMap compileMap(const Layout& layout, const Catalogue& catalogue) {
    if (layout.columns.empty()) Origin{layout.file}.fail("the map is empty");
    return Compiler(layout, catalogue).compile();
}

int idInChapter(int id, int chapter) {
    return id < OBJECT_LOCAL_BASE ? id : id - OBJECT_LOCAL_BASE + OBJECT_BLOCK + (chapter - 1) * kBlocksPerChapter;
}

}  // namespace bake::maps
