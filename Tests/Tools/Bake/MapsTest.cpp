/*
 * Feeds short map texts through the parser, terrain chooser, compiler and checker, and compares
 * tiles, placed objects or the wording of a mistake. Most texts are written inline; the catalogue
 * and the chapter list come from the project's own content folder, so these tests need it to be
 * there. A map's name matters as much as its text, since the chapter, stage or endless piece in it
 * decides which rules and ids apply. The last test builds a content folder of its own and checks
 * the list made from it.
 */
#include <gmock/gmock.h>
#include <json/value.h>

#include "Common/ProjectPaths.h"
#include "Common/TempDir.h"
#include "Core/BakeError.h"
#include "Core/Files.h"
#include "Core/Syntax.h"
#include "Maps/Compiler/Checks.h"
#include "Maps/Compiler/Terrain.h"
#include "Maps/MapList.h"
#include "Maps/MapSources.h"

namespace bake::maps {
namespace {

using namespace testing;

const std::string kRubies = "run 30\nrun 3 R\nrun 9\n";

Layout parse(const std::string& name, const std::string& text) {
    return parseMap("Maps/" + name + ".map", text, {});
}

CompiledMap compile(const std::string& name, const std::string& text) {
    return compileMap(parse(name, text), parseCatalogue(*readFile(tools::contentDir() + "/" + kCatalogueSource)));
}

// Matches a placed object of exactly four fields and ignores the last. A field added to that type
// has to be added here too.
auto isAt(int column, int row, int id) {
    return FieldsAre(column, row, id, _);
}

TEST(Maps, TerrainGetsItsEdgesAndCorners) {
    // Columns count from 0 after the bar, and rows from 0 at the bottom. Cells (1, 4) and (1, 2)
    // both start a run of three with nothing above, but only the lower one has ground beneath it,
    // so one is a platform's end and the other a corner.
    const Layout layout = parse("Chapter1/01", R"(
        |.###..#..#
        |......#
        |.###..#
        |.###
        |######.###)");
    const std::tuple<int, int, TerrainTile> cases[] = {
        {1, 4, kPlatformLeft}, {2, 4, kPlatform},      {3, 4, kPlatformRight}, {6, 4, kColumnTop}, {6, 3, kColumn},
        {6, 2, kColumnBottom}, {1, 2, kTopLeft},       {3, 2, kTopRight},      {1, 1, kLeft},      {3, 1, kRight},
        {1, 0, kInnerTopLeft}, {3, 0, kInnerTopRight}, {5, 0, kTopRight},      {7, 0, kTopLeft},
    };
    for (const auto& [column, row, tile] : cases) {
        EXPECT_EQ(chooseTerrainTile(layout, column, row), tile) << "column " << column << ", row " << row;
    }
}

TEST(Maps, OnlyAnEndlessPieceLeavesItsChapterOpen) {
    // One text is compiled under three names, so the ids can differ only because of the name. The
    // second line lifts B to row 1.
    const std::string text = "|B\n|.";
    EXPECT_THAT(compile("Chapter3/01", text).blocks, ElementsAre(isAt(0, 1, 1228)));
    EXPECT_THAT(compile("Endless3/01", text).blocks, ElementsAre(isAt(0, 1, 9028)));
    EXPECT_THAT(compile("Credits", text).blocks, ElementsAre(isAt(0, 1, 8128)));
}

TEST(Maps, ZappersFillTheirRunAndAMouseSetsOutBeyondWhereItIsMet) {
    // The five z cells fill rows 1 to 5 and become two items, starting at rows 1 and 4. The mouse
    // is drawn in column 1 but set down in column 6.
    EXPECT_THAT(compile("Chapter3/01", "|z\n|z\n|z\n|z\n|zm\n|########").items,
                ElementsAre(isAt(0, 1, 3101), isAt(0, 4, 3100), isAt(6, 1, 3010)));
}

TEST(Maps, MistakesAreReportedWithFileAndLine) {
    // Reports are matched as substrings. A number such as ":2:" pins the line; a report without
    // one leaves the line unchecked. A column counts from the start of the whole map, so the mouse
    // drawn second in its row is told as column 15.
    const struct {
        std::string name, text, report;
    } cases[] = {
        {"Chapter1/19", "start", "19.map: a map is named like"},
        {"Chapter1/01", "start\n|.Q\n|###", ":2: 'Q' is not in the legend"},
        {"Chapter1/01", "|....o\n|###", ":1: this row reaches beyond"},
        {"Chapter1/01", "start\nuse nothing", ":2: there is no segment"},
        {"Chapter1/14", "tag normal", ":1: stage 14 of a chapter is hard"},
        {"Chapter1/01", "start\n// A mouse.\n|.m\n|\n|###",
         ":3: the mouse has no pictures before chapter 2 (column 15"},
        {"Chapter2/01", "start\nrun 1 b", ":2: the battery works only in the pieces of boss 2"},
        {"Chapter2/01", "start\nrun 1 1", ":2: the tutorial card works only in"},
        {"Chapter1/01", "run 3\ngap 1\nfinish", ":2: 6 columns of plain, safe ground"},
        {"Chapter1/01", kRubies, "has no goal"},
        {"Chapter1/01", kRubies + "run 1 G\nrun 20", ":5: 40 columns of plain, safe ground"},
        {"Chapter1/01", kRubies + "run 2 C.\ngap 2\nfinish", ":5: 6 columns of plain, safe ground are needed under"},
        {"Chapter1/01", kRubies + "run 1 D\nfinish", ":4: the door has no button"},
        {"Chapter1/01", "start\nfinish", "three rubies, and this has 0"},
        {"Chapter1/01", "run 25\nrun 3 R\nfinish", ":2: the ruby must lie beyond column 25"},
        {"Chapter1/01", "run 30\n|R\n|RR\n|##\nfinish", ":3: the ruby shares its column"},
        {"Chapter1/01", "run 30\nrun 3 R\ncheckpoint\nfinish", ":2: the ruby must be five columns"},
        {"Chapter1/01", kRubies + "grade 5\nfinish", "more than all of the candy"},
        {"Chapter5/01", kRubies + "finish", "needs a roof"},
        {"Chapter1/13", "tag boss", "how many pieces"},
        {"Endless1/01", "run 39", "40 columns or more"},
        {"Endless1/01", "run 40\ngap 1", ":2: 2 columns of plain, safe ground"},
        {"Endless1/01", "run 40\nrun 1 m\nrun 13", ":2: the mouse would never appear"},
    };
    for (const auto& mistake : cases) {
        // Parsing happens inside the lambda as well, so a case passes whether the parser or
        // checkMap throws.
        EXPECT_THAT([&] { checkMap(parse(mistake.name, mistake.text)); },
                    ThrowsMessage<BakeError>(HasSubstr(mistake.report)));
    }
    // The counterpart of the last mistake: 13 columns after the mouse are too few, 14 are enough.
    EXPECT_NO_THROW(checkMap(parse("Endless1/01", "run 40\nrun 1 m\nrun 14")));
}

TEST(Maps, TheListHoldsWhatExistsAndCountsTheEarlyEndlessPieces) {
    const tools::TempDir content;
    const auto add = [&](const std::string& file, const std::string& text) {
        writeFileAtomically(content / ("Maps/" + file), text);
    };
    add("Chapters.json", *readFile(tools::contentDir() + "/Maps/Chapters.json"));
    // Half of the map's candy is expected below as a gradeCandy of 20, while the plain "grade 300"
    // of the next map is passed on as it is.
    add("Chapter2/03.map", "grade 50%\nrun 4 O");
    add("Chapter2/18.map", "tag hard-boss\ngrade 300\npieces 1");
    add("Boss2/01.map", "run 40");
    add("Endless1/01.map", "run 40 m");
    // Two endless pieces exist, yet normalCount is 1, so what a piece holds decides whether it
    // counts as normal.
    add("Endless1/02.map", "run 40 <");
    const Folders folders{.content = content.path()};
    Inputs inputs(folders);

    const Json::Value list = parseJson("list", makeMapList(inputs));
    EXPECT_EQ(list["blitz"], parseJson("", R"([{"normalCount": 1, "totalCount": 2}])"));
    EXPECT_EQ(list["chapterList"][1]["stageList"], parseJson("", R"([
        {"file": "Stage_02_03.nubbomap", "tag": 0, "gradeCandy": 20, "mapCount": 0},
        {"file": "", "tag": 10, "gradeCandy": 300, "mapCount": 1}])"));

    // Piece 04 without a 03 leaves a gap in the numbering. The same inputs object has to notice a
    // file added after its first listing.
    add("Endless1/04.map", "run 40");
    EXPECT_THAT([&] { makeMapList(inputs); }, ThrowsMessage<BakeError>(HasSubstr("piece 03 is missing")));
}

}  // namespace
}  // namespace bake::maps
