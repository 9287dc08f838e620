/*
 * Draws labels and measures the pixels, sizes, texture memory and reports that result. Most tests
 * place a label, take a shot and look at the ink in it. The font files for the failing and bitmap
 * cases are written by the tests themselves.
 */
#include "Engine/ContentTest.h"
#include "Text/BitmapLabel.h"
#include "Text/GlyphAtlas.h"
#include "Text/TtfLabel.h"
#include "Text/Utf8.h"

namespace engine {
namespace {

class LabelTest : public PictureTest {
protected:
    /// Among the pixels of the last shot that the text touches, those that it covers wholly.
    float getSolidShare() const {
        // Looks at the first channel, red, so the text must contain red and the ground none. At
        // least one pixel must be touched, or the division has no meaning.
        float touched = 0;
        float solid = 0;
        for (std::size_t i = 0; i < picture.pixels.size(); i += Image::kChannels) {
            touched += picture.pixels[i] > 0;
            solid += picture.pixels[i] == 255;
        }
        return solid / touched;
    }
};

TEST_F(LabelTest, KoreanIsDrawnWithItsOwnShapesInTheLabelsColour) {
    // A level stroke under a ring.
    TtfLabel* label = place(make<TtfLabel>("으", kTestFont, 100), {100, 100});
    label->setColor({255, 0, 0});
    shoot();
    const Rect ink = findInk();
    std::string crossed;
    // Climbs the middle column and notes only changes: the stroke, a gap, the ring's lower edge,
    // its hole and its upper edge. Pixels with softened edges are not pure red and count as blank,
    // which is why the pattern allows a blank at either end.
    for (int y = static_cast<int>(ink.bottom()); y < ink.top(); ++y) {
        const char mark = pixelAt(static_cast<int>(ink.centre().x), y) == kRed ? '#' : ' ';
        if (!crossed.ends_with(mark)) crossed += mark;
    }
    EXPECT_THAT(crossed, testing::MatchesRegex(" ?# # # ?"));
    EXPECT_NEAR(ink.width, 88, 10);
}

TEST_F(LabelTest, TextWrapsInsideItsBoxAndShrinksOnlyWhenItMust) {
    const struct {
        const char* text;
        Size box;
        int lines;
        bool shrinks;
    } cases[] = {
        {"Jump over the bombs and eat the candy", {300, 120}, 3, false},
        {"폭탄을 뛰어넘고 사탕을 모두 먹어 보세요", {340, 100}, 2, false},
        {"띄어쓰기없이길게이어지는문장", {300, 100}, 2, false},
        {"one\r\n\r\nthree", {300, 120}, 3, false},
        {"020", {60, 27}, 1, false},
        {"Invisibility", {120, 100}, 1, true},
        {"Jump over the bombs and eat the candy", {300, 45}, 2, true},
    };
    // Korean text without spaces may break inside a word, but "Invisibility" shrinks instead. A
    // pair of carriage return and line feed is one break, so the empty line in the middle makes
    // three.
    for (const auto& [text, box, lines, shrinks] : cases) {
        SCOPED_TRACE(text);
        scene->removeAllChildren();
        const TtfLabel* label = place(make<TtfLabel>(text, kTestFont, 32, box), {100, 100});
        shoot();
        const Rect ink = findInk();
        // The box with one pixel of room on every side.
        const Rect allowed{99, 99, box.width + 2, box.height + 2};
        EXPECT_EQ(label->getLineCount(), lines);
        EXPECT_EQ(label->getFittedFontSize() < 32, shrinks);
        EXPECT_TRUE(allowed.contains({ink.left(), ink.bottom()}) && allowed.contains({ink.right(), ink.top()}));
        // Without an alignment given, the text is centred in its box both ways.
        EXPECT_LT((ink.centre() - allowed.centre()).length(), 5);
    }
}

TEST_F(LabelTest, AlignsToTheSidesAndTheTop) {
    TtfLabel* label = place(make<TtfLabel>("HH", kTestFont, 30, Size{400, 200}, TextAlign::Right), {0, 0});
    label->setVerticalAlign(VerticalAlign::Top);
    place(make<TtfLabel>("HH", kTestFont, 30, Size{400, 200}, TextAlign::Left), {0, 0});
    shoot();
    // Both labels share one box, so the ink spans from the left label to the right one, and its
    // top belongs to the right one. The single draw call shows that they are drawn together.
    EXPECT_NEAR(findInk().left(), 0, 4);
    EXPECT_NEAR(findInk().right(), 400, 4);
    EXPECT_NEAR(findInk().top(), 200, 8);
    EXPECT_EQ(director.getRenderer().getDrawCalls(), 1);
}

TEST_F(LabelTest, AScaledLabelIsAsCrispAsALargeOneAndGrowingDoesNotFloodTheAtlas) {
    place(make<TtfLabel>("Candy 사탕", kTestFont, 90), {10, 10});
    shoot();
    const float crisp = getSolidShare();
    scene->removeAllChildren();

    // Scaled to 3 at the end, this matches the size 90 above. The uneven position would soften the
    // edges if glyphs were drawn between pixels.
    TtfLabel* label = place(make<TtfLabel>("Candy 사탕", kTestFont, 30), {10.4f, 10.4f});
    for (int frame = 0; frame <= 300; ++frame) {
        label->setScale(static_cast<float>(frame) / 100);
        director.draw();
    }
    shoot();
    EXPECT_NEAR(getSolidShare(), crisp, 0.01);
    // One page at four bytes a pixel, even after 301 scales: a set of glyphs for each scale would
    // need more.
    EXPECT_EQ(Texture::getTotalBytes(), 4u * GlyphAtlas::kPageSide * GlyphAtlas::kPageSide);
}

TEST_F(LabelTest, AFullAtlasStartsAfreshWithoutHarmingLivingLabels) {
    place(make<TtfLabel>("Steady", kTestFont, 40), {10, 10});
    const Image before = shoot();
    for (int size = 200; size < 240; ++size) {
        TtfLabel* huge = place(make<TtfLabel>("가나다라", kTestFont, size), {0, 100});
        director.draw();
        huge->removeFromParent();
        // The removed label lives until the frame ends, so the step is what lets it go before the
        // next size.
        step();
    }
    // The 40 large sizes push out the first label's glyphs, which must come back looking the same.
    EXPECT_TRUE(shoot() == before);
    EXPECT_LE(Texture::getTotalBytes(), 4u * 4 * GlyphAtlas::kPageSide * GlyphAtlas::kPageSide);
}

TEST_F(LabelTest, BitmapGlyphsHangFromTheTopOfTheLine) {
    write("digits.png", plainImage(16, 16, kRed));
    write("digits.fnt",
          "common lineHeight=20 base=16\r\npage id=0 file=\"digits.png\"\r\n"
          "char id=49   x=0 y=0 width=4 height=10 xoffset=1 yoffset=3 xadvance=6\r\n");
    BitmapLabel* label = place(make<BitmapLabel>("1", "digits.fnt"), {100, 100});
    label->setText("1?1");
    shoot();
    // The unknown character takes no room, so two advances of 6 make 12. The glyphs start at 101
    // and 107 and are 4 wide, which gives ink 10 wide. The line's top is at 120, the glyph hangs 3
    // below it and is 10 high, so its bottom is at 107.
    EXPECT_EQ(label->getContentSize(), (Size{12, 20}));
    EXPECT_EQ(findInk(), (Rect{101, 107, 10, 10}));
    EXPECT_EQ(takeReports(), Journal{"missing glyph: U+003F in digits.fnt"});
}

TEST_F(LabelTest, MissingFontsAndGlyphsAreReportedAndDrawNothing) {
    // Cut off after 2000 bytes, the file exists but cannot be used, and it is reported just like
    // one that is absent.
    write("cut.ttf", readTextFile(kTestFont)->substr(0, 2000));
    write("junk.fnt", "char id=1 width=");
    EXPECT_FALSE(place(make<TtfLabel>("a", "cut.ttf", 30), {})->hasFont());
    EXPECT_FALSE(place(make<TtfLabel>("a", "absent.ttf", 30), {})->hasFont());
    EXPECT_FALSE(place(make<BitmapLabel>("a", "junk.fnt"), {})->hasFont());
    place(make<TtfLabel>("\U0001F600", kTestFont, 30), {50, 50});
    shoot();
    EXPECT_EQ(findInk(), Rect{});
    EXPECT_EQ(takeReports(), (Journal{"missing font: cut.ttf", "missing font: absent.ttf", "missing font: junk.fnt",
                                      std::string("missing glyph: U+1F600 in ") + kTestFont}));
}

TEST(Utf8Test, BrokenSequencesDoNotSwallowWhatFollows) {
    // Each byte that fits no valid sequence becomes one replacement character: two for the cut-off
    // EA B0, two for the overlong C0 AF and one for the F0 at the end. The z and the syllable
    // after them survive.
    EXPECT_EQ(decodeUtf8("a\xEA\xB0z\xC0\xAF가\xF0"), U"a\uFFFD\uFFFDz\uFFFD\uFFFD가\uFFFD");
}

}  // namespace
}  // namespace engine
