/*
 * Bakes small recipes into the test's own folders and examines the sheets, pictures and fonts that
 * come out. Each test writes its sources, calls bake, and checks the list of errors, where an
 * empty list means success. The frame helper then joins a sheet's plist and its PNG, so that
 * pixels can be checked at the places they had before trimming. Names ending in _3GS are the
 * half-size versions.
 */
#include <png.h>

#include <regex>

#include "Art/ArtStep.h"
#include "Art/Image.h"
#include "Common/ProjectPaths.h"
#include "Tools/Bake/BakeFixture.h"

namespace bake::art {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

// Alpha, red, green and blue from the highest byte down, which is how a BGRA pixel reads as one
// number on a little-endian machine.
constexpr uint32_t kRed = 0xffff0000;
constexpr uint32_t kBlue = 0xff0000ff;

constexpr char kShapes[] = R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="40">
<style>:root { --skin: #f00 }</style>
<svg id="toy" x="100" width="40" height="40">
  <g id="arm" data-pivot="20 20">
    <rect x="20" y="18" width="8" height="4" fill="var(--skin)"/>
    <g id="hand"><rect x="28" y="18" width="8" height="4" fill="#00f"/></g>
  </g>
</svg>
<symbol id="tile" viewBox="0 0 16 16"><rect width="16" height="16" fill="#f00" opacity=".5"/></symbol>
<symbol id="far" viewBox="-2040 -40 40 40"><circle class="lit" cx="-2020" cy="-20" r="20" fill="#00f"/></symbol>
<symbol id="letter" viewBox="0 0 40 40"><text x="4" y="30" font-size="30">?</text></symbol>
<symbol id="wrong" viewBox="0 0 9 9"><rect width="9" height="9" fill="var(--nothing)"/></symbol>
</svg>)svg";

class ArtStepTest : public BakeFixture {
protected:
    struct Frame {
        Area area;
        Area trim;  ///< With the untrimmed size.
        Image texture;

        /// At a point of the untrimmed frame.
        uint32_t at(int x, int y) const { return texture.at(area.x + x - trim.x, area.y + y - trim.y); }
        // Left and top margin that trimming took away, then the width and height that remain.
        std::vector<int> inked() const { return {trim.x, trim.y, area.width, area.height}; }
    };

    // The recipes run with the project's real shared library and motions, copied into the test's
    // content folder.
    void SetUp() override {
        for (const std::string file : {"Art/Shared/library.svg", "Art/Shared/motions.inc"})
            source(file, readFile(tools::contentDir() + "/" + file).value());
        source("Art/shapes.svg", kShapes);
    }

    std::vector<std::string> bake(const std::string& recipe) const {
        source("Art/a.art", "sheet S\nsvg shapes.svg\n" + recipe);
        return runBake({{"art", Stage::Sources, "", planArt}}, options_).errors;
    }

    /// With straight alpha, as stored.
    Image picture(const std::string& path) const {
        const std::string bytes = output(path).value();
        png_image png{.version = PNG_IMAGE_VERSION};
        png_image_begin_read_from_memory(&png, bytes.data(), bytes.size());
        // Set after the header is read, since that call fills in the file's own format, and before
        // the pixels are, so that libpng converts them.
        png.format = PNG_FORMAT_BGRA;
        Image image(static_cast<int>(png.width), static_cast<int>(png.height));
        png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr);
        return image;
    }

    Frame frame(const std::string& name, const std::string& sheet = "package/S") const {
        const std::string list = output(sheet + ".plist").value();
        const auto field = [&](const std::string& key) {
            const std::string opening = "<key>" + key + "</key><integer>";
            // Looks for the frame's name first and then for the first such key after it, so a
            // frame's fields must follow its name. The closing < stops a name from matching a
            // longer one.
            return std::stoi(list.substr(list.find(opening, list.find("<key>" + name + "<")) + opening.size()));
        };
        return {{field("x"), field("y"), field("width"), field("height")},
                {field("trimLeft"), field("trimTop"), field("sourceWidth"), field("sourceHeight")},
                picture(sheet + ".png")};
    }
};

TEST_F(ArtStepTest, PartsTurnAboutTheirPivotAndCarryTheirChildren) {
    // Frame 1 of 4 is a quarter turn, which takes the arm to x 18 to 22 and y 20 to 28. The hand,
    // moved out by 2 before the turn, lands at y 30 to 38, so y 29 is empty and the ink is 18
    // high.
    ASSERT_THAT(bake("frames t_%02d.png 0..3 #toy\n  #arm turn 0 360 loop\n  #hand x 2"), ElementsAre());
    const Frame down = frame("t_01.png");
    EXPECT_THAT(down.inked(), ElementsAre(18, 20, 4, 18));
    EXPECT_EQ(down.trim.width, 40);
    EXPECT_EQ(down.at(20, 24), kRed);
    EXPECT_EQ(down.at(20, 29), 0U);
    EXPECT_EQ(down.at(20, 34), kBlue);

    const Frame half = frame("t_01.png", "package/S_3GS");
    EXPECT_THAT(half.inked(), ElementsAre(9, 10, 2, 9));
    EXPECT_EQ(half.trim.width, 20);
}

TEST_F(ArtStepTest, TilesKeepStraightAlphaRepeatTheirEdgeAndShareEqualPixels) {
    source("Art/More/b.art", "sheet S.plist\nframe b.png shapes.svg#tile");
    ASSERT_THAT(bake("frame a.png #tile\nframe toy.png #toy"), ElementsAre());
    const Frame tile = frame("a.png");
    // Half opacity leaves red at full strength; premultiplied it would be 0x80800000.
    EXPECT_EQ(tile.at(8, 8), 0x80ff0000);
    // One pixel outside the tile still has its colour, because the edge is repeated in the sheet
    // around it.
    EXPECT_EQ(tile.at(-1, -1), tile.at(8, 8));
    EXPECT_EQ(tile.at(16, 16), tile.at(8, 8));
    EXPECT_EQ(frame("b.png").area.x, tile.area.x);
    EXPECT_EQ(frame("b.png").area.y, tile.area.y);
}

TEST_F(ArtStepTest, TemplatesCostumesAndLayersMakeVariantsOfOneRig) {
    source("Art/mitten.svg", R"(<svg><style>:root { --skin: #00f }</style>
        <g id="hand"><rect x="28" y="10" width="8" height="20" fill="#f00"/></g></svg>)");
    ASSERT_THAT(bake(R"(
define toy name shift=0
    frame ${name}.png #toy
        #all y $shift
for i in 1..2
    toy layer${i:02} shift=($i*2)
        if $i is 1
            only #hand
        else
            #toy wear mitten.svg
)"),
                ElementsAre());
    // The shift is 1*2, so the hand moves from y 18 to 20, and without the arm it is all the ink
    // there is.
    EXPECT_THAT(frame("layer01.png").inked(), ElementsAre(28, 20, 8, 4));
    const Frame dressed = frame("layer02.png");
    // The shift is now 4. The arm lies at y 22 to 26 and takes its blue from the mitten's --skin;
    // the mitten's taller hand covers y 14 to 34, so y 15 is red where the toy's own hand would
    // not reach.
    EXPECT_EQ(dressed.at(24, 24), kBlue);
    EXPECT_EQ(dressed.at(30, 15), kRed);
}

TEST_F(ArtStepTest, AFilteredShapeIsDrawnWhereverItLiesOnItsPage) {
    ASSERT_THAT(bake("pack P\npng far.png #far"), ElementsAre());
    // The circle's centre, -2020, -20, less the viewBox origin, -2040, -40, gives 20, 20.
    EXPECT_EQ(picture("staging/P/far.png").at(20, 20), kBlue);
    EXPECT_EQ(picture("staging/P/far_3GS.png").width, 20);
}

TEST_F(ArtStepTest, AFontHasKoreanGlyphsAndDigitsOfOneWidth) {
    ASSERT_THAT(bake("font F\n  glyphs \"18가\" #letter"), ElementsAre());
    const std::string font = output("package/F.fnt").value();
    EXPECT_THAT(font, StartsWith("common lineHeight=40 "));
    const auto field = [&](int id, const std::string& name) {
        std::smatch match;
        // The dot does not match a line break, so the value comes from the glyph's own line.
        std::regex_search(font, match, std::regex("id=" + std::to_string(id) + " .* " + name + "=(\\d+)"));
        return std::stoi(match[1]);
    };
    EXPECT_LT(field('1', "width"), field('8', "width"));
    // The 1 has less ink than the 8 but moves the pen as far, so a changing number does not shift.
    EXPECT_EQ(field('1', "xadvance"), field('8', "xadvance"));
    EXPECT_GT(field(0xac00, "width"), field('8', "width"));
}

TEST_F(ArtStepTest, AMistakeNamesItsFileAndLine) {
    // Each recipe must give exactly one error. In the last, the changing opacity makes the two
    // 1600 pixel frames differ, so they cannot share one place in the sheet, and the message names
    // the sheet's line.
    const std::pair<const char*, const char*> cases[] = {
        {"frame a #toy\n  #leg x 1", "a.art:4: the picture has no part #leg"},
        {"frame a #toy\n  #arm spin 1", "a.art:4: a part has no property"},
        {"frame a #toy\n  #arm x (1+)", "a.art:4: \"(1+)\" is not a number"},
        {"frame a #toy\n  #arm pick foot", "a.art:4: #arm has no child #foot"},
        {"frame a #toy\nframe a #tile", "a.art:4: S already has \"a\""},
        {"frame $a #toy", "a.art:3: there is no variable $a"},
        {"frame a gone.svg", "a.art:3: there is no file"},
        {"define d\n  d\nd", "a.art:4: a template or a file uses itself"},
        {"frame a #wrong", "shapes.svg:12: there is no colour --nothing"},
        {"frames a%d 0..1 #tile scale 100\n  #all opacity 1 0.5", "a.art:1: the frames do not fit"},
    };
    for (const auto& [recipe, message] : cases)
        EXPECT_THAT(bake(recipe), ElementsAre(HasSubstr(std::string("Content/Art/") + message))) << recipe;
}

}  // namespace
}  // namespace bake::art
