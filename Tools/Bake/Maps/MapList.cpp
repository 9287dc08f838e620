/*
 * Builds the text of the list of maps from the map sources and the chapter records. All maps are
 * parsed before anything is written, because the checks look across them: pieces must be numbered
 * without gaps, and a boss may not ask for more pieces than there are. The helpers share one
 * vector of layouts and depend on its order, which is that of listMaps. The first broken rule ends
 * the work with a failure.
 */
#include "Maps/MapList.h"

#include <algorithm>

#include "Core/Record.h"
#include "Maps/MapSources.h"

namespace bake::maps {
namespace {

constexpr char kChaptersSource[] = "Maps/Chapters.json";
// Five chapters of 18 stages, three for each stage: 270.
constexpr int kMostStars = kChapters * kHardBossStage * 3;
constexpr int kMostCoins = 9999;
/// Until a third chapter is open, the endless mode loads the pictures of these chapters only.
constexpr int kEarlyChapters = 2;

// These numbers go into the list as they are, so changing one changes the output.
enum StageTag { kNormalTag = 0, kHardTag = 1, kBossTag = 9, kHardBossTag = 10 };

using Layouts = std::vector<Layout>;

StageTag tagOf(const MapName& name) {
    // Bosses are sorted out first, since the comparison below would take stage 18 for a plain hard
    // one.
    if (name.isBossStage()) return name.number == kBossStage ? kBossTag : kHardBossTag;
    return name.number < kBossStage ? kNormalTag : kHardTag;
}

/// The game draws pieces by number, so none may be left out.
std::vector<const Layout*> piecesOf(const Layouts& layouts, MapKind kind, int group) {
    std::vector<const Layout*> pieces;
    for (const Layout& layout : layouts) {
        if (layout.name.kind != kind || layout.name.group != group) continue;
        pieces.push_back(&layout);
        // The layouts must come in rising order: the third piece found has to be number 3. The
        // pointers collected here are valid only while the vector of layouts does not change.
        const int expected = static_cast<int>(pieces.size());
        if (layout.name.number != expected) Origin{layout.file}.fail("piece " + twoDigits(expected) + " is missing");
    }
    return pieces;
}

Json::Value stageList(const Layouts& layouts, int chapter) {
    const auto pieces = std::ssize(piecesOf(layouts, MapKind::BossPiece, chapter));
    Json::Value stages(Json::arrayValue);
    for (const Layout& layout : layouts) {
        if (layout.name.kind != MapKind::Stage || layout.name.group != chapter) continue;
        // mapCount is 0 unless the stage has a pieces command, so other stages pass.
        if (layout.mapCount > pieces)
            Origin{layout.file}.fail("the boss has only " + std::to_string(pieces) + " pieces");
        Json::Value& stage = stages.append(Json::objectValue);
        stage["file"] = layout.name.hasOwnMap() ? layout.name.bakedFile() : "";
        stage["tag"] = tagOf(layout.name);
        stage["gradeCandy"] = layout.gradeCandy;
        stage["mapCount"] = layout.mapCount;
    }
    return stages;
}

Json::Value endlessLevels(const Layouts& layouts) {
    Json::Value levels(Json::arrayValue);
    for (int level = 1; level <= kEndlessLevels; ++level) {
        const auto pieces = piecesOf(layouts, MapKind::EndlessPiece, level);
        // A level without pieces is an error only if a later one has some. With pieces in levels 1
        // and 3 only, level 3 finds one entry in the list where it needs two.
        if (pieces.empty()) continue;
        const auto isEarly = [](const Layout* piece) { return piece->chapterNeeded() <= kEarlyChapters; };
        const auto firstLate = std::ranges::find_if_not(pieces, isEarly);
        const Origin first{pieces.front()->file};
        if (static_cast<int>(levels.size()) != level - 1) first.fail("an earlier level has no pieces");
        if (firstLate == pieces.begin()) first.fail("a level's first piece may use only objects of chapters 1 and 2");
        Json::Value& counts = levels.append(Json::objectValue);
        // Counts only the early pieces before the first late one: if the pieces need chapters 1,
        // 2, 3 and 1, this is 2 and the total is 4.
        counts["normalCount"] = static_cast<int>(firstLate - pieces.begin());
        counts["totalCount"] = static_cast<int>(pieces.size());
    }
    return levels;
}

}  // namespace

std::string makeMapList(Inputs& inputs) {
    const Segments shared = readSharedSegments(inputs);
    Layouts layouts;
    for (const std::string& file : listMaps(inputs)) layouts.push_back(parseMap(file, inputs.read(file), shared));

    const Record source = Record::parse(kChaptersSource, inputs.read(kChaptersSource));
    source.allowOnly({"secondGradeRate", "chapters"});
    const std::vector<Record> chapters = source.records("chapters");
    // The loop below reads exactly kChapters records, so their number has to be checked first.
    if (std::ssize(chapters) != kChapters) source.fail("there are five chapters");

    Json::Value list;
    list["secondGradeRate"] = source.number("secondGradeRate");
    list["blitz"] = endlessLevels(layouts);
    for (int i = 0; i < kChapters; ++i) {
        chapters[i].allowOnly({"unlockStarCount", "unlockCandyCount"});
        Json::Value& chapter = list["chapterList"][i];
        chapter["unlockStarCount"] = chapters[i].integer("unlockStarCount", 0, kMostStars);
        chapter["unlockCandyCount"] = chapters[i].integer("unlockCandyCount", 0, kMostCoins);
        // Records count from 0, but the chapters in map names from 1.
        chapter["stageList"] = stageList(layouts, i + 1);
    }
    return jsonText(list);
}

}  // namespace bake::maps
