/*
 * Tests a drawn map against the rules of its kind and throws at the first one broken, with the
 * place in the source where there is one. `checkMap` settles the cases without a map first, then
 * looks at each mark, the ground at the start and the roof, and last at the rules for a piece or a
 * stage. The layout is only read, never changed.
 */
#include "Maps/Compiler/Checks.h"

#include <algorithm>

#include "Maps/Compiler/CompiledMap.h"
#include "Play/PlayManager/ObjectIds.h"

namespace bake::maps {
namespace {

using namespace nubbo;

constexpr int kFlightChapter = 5;
// Group and number of each stage. The message in `checkAvailable` spells out the same list, so the
// two must change together.
constexpr std::pair<int, int> kTutorialStages[] = {{1, 1}, {1, 2}, {1, 3}, {1, 4}, {2, 2}, {3, 1}, {5, 1}};
/// The rows above the ground that the running hero takes up.
constexpr int kHeroRows = 2;

// The rest are in columns.
constexpr int kSafeStart = 6;
constexpr int kSafeBeforeCheckpoint = 1;
constexpr int kSafeAfterCheckpoint = 4;
constexpr int kSafeAfterGoal = 40;
/// The position bar learns only of the rubies that are not on show at the start.
constexpr int kLastColumnShownAtStart = 25;
/// A repair brings back whatever is on screen, so a ruby any nearer could be taken twice.
constexpr int kRubyToCheckpoint = 5;
constexpr int kShortestPiece = 40;
constexpr int kSafePieceEnd = 2;
/// The next piece's items replace the list before those in these columns have been shown.
constexpr int kItemlessPieceEnd = 9;
/// The hero runs for as long as the text rolls and fades.
constexpr int kShortestCredits = 280;

[[noreturn]] void fail(const Layout& layout, const Mark& mark, const std::string& problem) {
    layout.failAt(mark.column, mark.row, std::string("the ") + mark.symbol.name + " " + problem);
}

// Keeps the order of `Layout::marks`, which runs from left to right. Callers rely on this to take
// `front()` as the leftmost and `back()` as the rightmost.
std::vector<Mark> marksOf(const Layout& layout, int id) {
    std::vector<Mark> found;
    for (const Mark& mark : layout.marks()) {
        if (mark.symbol.id == id) found.push_back(mark);
    }
    return found;
}

/// Plain terrain in `groundRow`, with room to run on it and nothing that hurts.
void requireSafeGround(const Layout& layout, int first, int count, int groundRow, const std::string& where) {
    const std::string need = std::to_string(count) + " columns of plain, safe ground are needed " + where;
    // Columns off the map read as empty and so fail too: the whole stretch must lie inside the
    // map.
    for (int column = first; column < first + count; ++column) {
        // `groundRow` is -1 for a mark in row 0. Nothing can be ground there, and the error then
        // names row 0.
        if (layout.at(column, groundRow) != kTerrain) layout.failAt(column, std::max(groundRow, 0), need);
        for (int row = groundRow + 1; row <= groundRow + kHeroRows; ++row) {
            const Symbol* symbol = findSymbol(layout.at(column, row));
            if (symbol && (symbol->isSolid() || isObstacle(symbol->id))) layout.failAt(column, row, need);
        }
    }
}

void checkAvailable(const Layout& layout, const Mark& mark) {
    const MapName& name = layout.name;
    const Symbol& symbol = mark.symbol;
    const std::string chapter = std::to_string(symbol.chapter);
    if (name.kind == MapKind::Credits) {
        // The compiler moves ids from OBJECT_LOCAL_BASE on to the tiles of the credits, and lower
        // ids have no such counterpart. The tests for chapters below do not apply here.
        if (symbol.id < OBJECT_LOCAL_BASE) fail(layout, mark, "has no picture in the credits");
        return;
    }
    // The boss's own stage is not enough: both the kind and the chapter must match.
    if (symbol.bossOnly && (name.kind != MapKind::BossPiece || name.group != symbol.chapter)) {
        fail(layout, mark, "works only in the pieces of boss " + chapter);
    }
    // A picture stays available in later chapters: a symbol of chapter 3 fails in chapter 2 and
    // passes in chapter 4. Endless pieces may use any chapter.
    if (name.kind != MapKind::EndlessPiece && symbol.chapter > name.group) {
        fail(layout, mark, "has no pictures before chapter " + chapter);
    }
    if (isTutorialTrigger(symbol.id) &&
        (name.kind != MapKind::Stage || std::ranges::count(kTutorialStages, std::pair{name.group, name.number}) == 0)) {
        fail(layout, mark, "works only in 1-1 to 1-4, 2-2, 3-1 and 5-1");
    }
}

void checkCheckpointsAndRubies(const Layout& layout) {
    const std::vector<Mark> checkpoints = marksOf(layout, OBJECT_CHECKPOINT);
    for (const Mark& mark : checkpoints) {
        // A checkpoint in column 20 and row 1 needs ground in row 0 from column 19 to 24, which is
        // 1 + 1 + 4 columns.
        requireSafeGround(layout, mark.column - kSafeBeforeCheckpoint, kSafeBeforeCheckpoint + 1 + kSafeAfterCheckpoint,
                          mark.row - 1, "under a checkpoint, from the column before it");
    }

    const std::vector<Mark> rubies = marksOf(layout, OBJECT_RUBY);
    // The rubies are in order of column, so the rightmost gets the blame.
    if (std::ssize(rubies) > kRubiesPerStage) fail(layout, rubies.back(), "is one too many: a stage has three");
    // A boss may drop the rubies itself.
    if (std::ssize(rubies) < kRubiesPerStage && !(layout.name.isBossStage() && rubies.empty())) {
        // A boss stage with one or two rubies ends here as well, since it may have all three or
        // none. No single mark is at fault, so only the file is named.
        Origin{layout.file}.fail("a stage has three rubies, and this has " + std::to_string(rubies.size()));
    }
    for (const Mark& ruby : rubies) {
        if (ruby.column <= kLastColumnShownAtStart) fail(layout, ruby, "must lie beyond column 25");
        // The count includes the ruby itself, so 2 is the first sign of a shared column.
        if (std::ranges::count(rubies, ruby.column, &Mark::column) > 1)
            fail(layout, ruby, "shares its column with another");
        for (const Mark& checkpoint : checkpoints) {
            // Counts on both sides: with a checkpoint in column 40, rubies in columns 36 to 44
            // fail, and 35 and 45 pass.
            if (std::abs(ruby.column - checkpoint.column) < kRubyToCheckpoint) {
                fail(layout, ruby, "must be five columns or more from a checkpoint");
            }
        }
    }
}

// Also serves boss stages that have a map of their own, which are excused from the grade and may
// leave out the rubies.
void checkStage(const Layout& layout) {
    const std::vector<Mark> goals = marksOf(layout, OBJECT_END_POINT);
    if (goals.empty()) Origin{layout.file}.fail("the stage has no goal: end it with \"finish\"");
    // The leftmost goal is the one that counts. As a goal is itself a marker, another one further
    // right fails in the loop below.
    const Mark& goal = goals.front();
    for (const Mark& mark : layout.marks()) {
        const bool counts = mark.symbol.role == Role::Marker || mark.symbol.id == OBJECT_RUBY;
        if (counts && mark.column > goal.column) fail(layout, mark, "lies beyond the goal");
    }
    // The goal's own column is the first of the 40, so a goal in column 200 needs ground up to
    // column 239.
    requireSafeGround(layout, goal.column, kSafeAfterGoal, goal.row - 1, "from the goal on");
    checkCheckpointsAndRubies(layout);

    const std::vector<Mark> doors = marksOf(layout, OBJECT_SHARED_BLOCK + int{BLOCK_CODE_DOOR_FIRST});
    const std::vector<Mark> buttons = marksOf(layout, OBJECT_SHARED_BLOCK + int{BLOCK_CODE_BUTTON});
    // Compares the leftmost button with the leftmost door. A button in the same column as the door
    // passes.
    if (!doors.empty() && (buttons.empty() || buttons.front().column > doors.front().column)) {
        fail(layout, doors.front(), "has no button before it");
    }
    // A grade that asks for exactly all of the candy is allowed.
    if (!layout.name.isBossStage() && layout.gradeCandy > layout.candyValue()) {
        Origin{layout.file}.fail("the grade asks for more than all of the candy, " +
                                 std::to_string(layout.candyValue()));
    }
}

void checkPiece(const Layout& layout) {
    if (layout.width() < kShortestPiece) {
        Origin{layout.file}.fail("a piece has 40 columns or more, and this has " + std::to_string(layout.width()));
    }
    // In a piece of 40 columns these are columns 38 and 39.
    requireSafeGround(layout, layout.width() - kSafePieceEnd, kSafePieceEnd, 0, "at the end of a piece");
    for (const Mark& mark : layout.marks()) {
        const int id = mark.symbol.id;
        // The compiler gives a piece a fixed height of `kLeastRows` and does not stretch it for
        // higher marks, as it does for a stage.
        if (mark.row >= kLeastRows) fail(layout, mark, "is too high: a piece has rows 0 to 9");
        // What matters is the column where the item starts, not where it is drawn. In a piece of
        // 40 columns a start at 31 or later fails. The message adds the head start, so with one of
        // 3 it speaks of the last 12 columns as drawn.
        if (mark.symbol.role == Role::Item && mark.startColumn() >= layout.width() - kItemlessPieceEnd) {
            const int room = kItemlessPieceEnd + mark.symbol.headStart;
            fail(layout, mark, "would never appear in the last " + std::to_string(room) + " columns of a piece");
        }
        // Rubies are still allowed in the pieces of a boss.
        if (id == OBJECT_CHECKPOINT || id == OBJECT_END_POINT ||
            (id == OBJECT_RUBY && layout.name.kind == MapKind::EndlessPiece)) {
            fail(layout, mark, "does not belong in a piece");
        }
    }
}

}  // namespace

void checkMap(const Layout& layout) {
    const MapName& name = layout.name;
    const Origin file{layout.file};
    if (name.isStreamedBoss() && layout.mapCount == 0) file.fail("say how many pieces the boss has: pieces COUNT");
    if (!name.hasOwnMap()) {
        // `failAt` needs at least one column to point at, which this condition ensures.
        if (!layout.columns.empty()) layout.failAt(0, 0, "this boss stage has no map of its own");
        return;
    }
    // Has to come before the checks below, because `failAt` cannot place an error in a map without
    // columns.
    if (layout.columns.empty()) file.fail("the map is empty");

    for (const Mark& mark : layout.marks()) checkAvailable(layout, mark);
    // The credits are done after this: neither the roof nor the rules for stages and pieces
    // concern them.
    if (name.kind == MapKind::Credits) return requireSafeGround(layout, 0, kShortestCredits, 0, "in the credits");
    requireSafeGround(layout, 0, kSafeStart, 0, "at the start");
    // Any roof will do, as its row is not compared with anything. Endless pieces are exempt
    // because they belong to no single chapter.
    if (name.kind != MapKind::EndlessPiece && name.group == kFlightChapter && !layout.roofRow) {
        file.fail("the hero can fly here, so the map needs a roof: roof 8");
    }
    name.isPiece() ? checkPiece(layout) : checkStage(layout);
}

}  // namespace bake::maps
