/*
 * Draws small scenes and checks the resulting pixels, the draw call counts and the recovery from a
 * lost graphics context. Tests put nodes into the scene, then call shoot, which draws the frame
 * that pixelAt and findInk read. Positions in these two count from the bottom left, while rows of
 * an Image count from the top, so heights must be turned round between them.
 */
#include "Engine/ContentTest.h"
#include "Graphics/SpriteFrameCache.h"
#include "Graphics/TextureCache.h"
#include "Scene/ColorLayer.h"
#include "Text/Fonts.h"
#include "Text/TtfLabel.h"

namespace engine {
namespace {

class DrawingTest : public PictureTest {
protected:
    /// "trimmed" is a red 4 by 6 picture with a blue top left pixel, in a frame of 20 by 30.
    void addSheet() {
        Image image = plainImage(16, 16, kRed);
        // This is the top left pixel of the trimmed frame, whose corner lies at (2, 1) in the
        // sheet.
        image.setPixel(2, 1, kBlue);
        write("pixels.png", image);
        const std::string trimmed = dictionary({{"x", "2"},
                                                {"y", "1"},
                                                {"width", "4"},
                                                {"height", "6"},
                                                {"trimLeft", "3"},
                                                {"trimTop", "5"},
                                                {"sourceWidth", "20"},
                                                {"sourceHeight", "30"}});
        const std::string plain = dictionary({{"x", "8"}, {"y", "8"}, {"width", "8"}, {"height", "8"}});
        write("sheet.plist", dictionary({{"frames", dictionary({{"trimmed", trimmed}, {"plain", plain}})},
                                         {"metadata", dictionary({{"textureFileName", "pixels.png"}})}}));
        ASSERT_TRUE(SpriteFrameCache::get().addSheet("sheet.plist"));
    }

    TextureCache& textures = TextureCache::get();
    Renderer& renderer = director.getRenderer();
};

TEST_F(DrawingTest, ATrimmedFrameKeepsItsPlaceInTheUntrimmedOneAlsoWhenFlipped) {
    addSheet();
    Sprite* sprite = place(make<Sprite>("trimmed"), {100, 200});
    // Collisions are worked out from the untrimmed size.
    EXPECT_EQ(sprite->getContentSize(), (Size{20, 30}));
    // Left edge: 100 + 3 = 103. The top is 200 + 30, less 5 trimmed rows, less 6 rows of picture:
    // 219.
    shoot();
    EXPECT_EQ(findInk(), (Rect{103, 219, 4, 6}));
    EXPECT_EQ(pixelAt(103, 224), kBlue);
    EXPECT_EQ(pixelAt(106, 219), kRed);

    sprite->setFlipX(true);
    sprite->setFlipY(true);
    // The trimmed margins change sides: 20 - 3 - 4 = 13 from the left, and the 5 rows from the top
    // become 5 from the bottom, so the ink starts at (113, 205) with the blue pixel at its lower
    // right.
    shoot();
    EXPECT_EQ(findInk(), (Rect{113, 205, 4, 6}));
    EXPECT_EQ(pixelAt(116, 205), kBlue);

    // A pooled sprite is made ready again without losing its place or scale.
    sprite->setScale(2);
    // resetLook clears the frame, so the size is zero until a new one is set, and the flips:
    // offsets 3 and 19, doubled by the kept scale, give (106, 238).
    sprite->resetLook();
    EXPECT_EQ(sprite->getContentSize(), Size{});
    EXPECT_EQ(sprite->getPosition(), (Vec2{100, 200}));
    EXPECT_EQ(sprite->getScale(), 2);
    sprite->setFrame("trimmed");
    sprite->setAnchor({0, 0});
    shoot();
    EXPECT_EQ(findInk(), (Rect{106, 238, 8, 12}));
}

TEST_F(DrawingTest, BlendsAsNightVisionMasksAndGlowsNeed) {
    // The ground is {200, 100, 50}. Multiply2x doubles the product: 2 * 180 * 100 / 255 = 141.
    // Black at alpha 130 leaves 125/255 of the ground: 98, 49, 25. Additive adds the fill times
    // 128/255, so red reaches 300 and stops at 255.
    const struct {
        Rgba fill;
        Blend blend;
        Rgba expected;
    } cases[] = {
        {{255, 255, 255, 0}, Blend::Normal, {200, 100, 50}},
        {{0, 180, 0, 255}, Blend::Multiply2x, {0, 141, 0}},
        {{0, 0, 0, 130}, Blend::Normal, {98, 49, 25}},
        {{200, 100, 0, 128}, Blend::Additive, {255, 150, 50}},
    };
    scene->addChild(make<ColorLayer>(Rgba{200, 100, 50}));
    ColorLayer* layer = scene->addChild(make<ColorLayer>(Rgba{}));
    for (const auto& [fill, blend, expected] : cases) {
        layer->setFill(fill);
        layer->setBlend(blend);
        EXPECT_THAT(shoot().getPixel(10, 10), IsNear(expected, 1));
    }
}

TEST_F(DrawingTest, AlphaAndOpacityMultiplyInBothPixelFormats) {
    // 136 is 8 * 17, so four bits hold it exactly, and both formats should give 136 * 128 / 255 =
    // 68 over black. Applying alpha twice or dropping the opacity would miss that by far.
    const Image glass = plainImage(3, 3, {255, 0, 0, 136});
    placeTexture(Texture::fromImage("deep", glass), {0, 0})->setOpacity(128);
    placeTexture(Texture::fromImage("shallow", glass, PixelFormat::RGBA4444), {10, 0})->setOpacity(128);
    shoot();
    EXPECT_THAT(pixelAt(2, 0), IsNear(Rgba{68, 0, 0}, 1));
    EXPECT_THAT(pixelAt(12, 0), IsNear(Rgba{68, 0, 0}, 1));
}

TEST_F(DrawingTest, PaddingToPowersOfTwoDoesNotShow) {
    Image image = plainImage(5, 3, kRed);
    image.setPixel(4, 2, kBlue);
    placeTexture(Texture::fromImage("odd", image), {10, 10})->setScale(8);
    const Image unpadded = shoot();

    // Refusing odd sizes forces 5 x 3 up to 8 x 4, the 128 bytes checked below. restoreGraphics
    // has to follow the switch, so that the texture is made anew on this device.
    struct OldDevice : GlesDevice {
        bool acceptsAnyTextureSize() const override { return false; }
    } oldDevice;
    platform().graphics = &oldDevice;
    director.restoreGraphics();
    director.draw();
    picture = oldDevice.readPixels();

    EXPECT_EQ(Texture::getTotalBytes(), 8u * 4 * 4);
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 60; ++x)
            ASSERT_THAT(pixelAt(x, y), IsNear(unpadded.getPixel(x, unpadded.height - 1 - y), 2));
    }
}

TEST_F(DrawingTest, TenThousandSpritesOfOneSheetAreOneDrawCall) {
    addSheet();
    for (int i = 0; i < 10'000; ++i) place(make<Sprite>(i % 2 ? "plain" : "trimmed"), Vec2(i % 100 * 8, i / 100 * 6));
    // Being off screen, this does not even split the batch.
    placeTexture(Texture::fromImage("other", plainImage(8, 8, kBlue)), {-8, 0});
    place(make<Sprite>("plain"), {950, 630});
    shoot();
    EXPECT_EQ(renderer.getDrawCalls(), 1);
    EXPECT_EQ(renderer.getQuadCount(), 10'001);
    EXPECT_EQ(pixelAt(951, 631), kRed);

    // With the 10,001 quads already there, this overflows one call. The last sprite falls into the
    // second, so its pixel shows that the rest was drawn. Two calls suffice as long as
    // kMaxQuadsPerDraw is at least 10,002.
    for (int i = 0; i < kMaxQuadsPerDraw; ++i) place(make<Sprite>("trimmed"), {0, 0});
    place(make<Sprite>("plain"), {950, 0});
    shoot();
    EXPECT_EQ(renderer.getDrawCalls(), 2);
    EXPECT_EQ(pixelAt(951, 1), kRed);
}

TEST_F(DrawingTest, OnlyQuadsThatReachIntoTheWindowAreKept) {
    const auto texture = Texture::fromImage("plain", plainImage(8, 8, kRed));
    const Rect source{0, 0, 8, 8};
    const Rect local{0, 0, 10, 10};
    const Transform turned{0, 1, -1, 0};  // a quarter turn: the quad lies to the left of its corner
    struct Case {
        const char* what;
        Transform toWindow;
        bool kept;
    };
    // The window is 100 by 50. Touching an edge does not count as reaching in: from -9.5 the quad
    // ends at 0.5 and is kept, from -10 it ends at 0 and is dropped. Turned at 105 it spans 95 to
    // 105, so testing its corner alone would drop it wrongly.
    const Case cases[] = {
        {"inside", {1, 0, 0, 1, 50, 20}, true},
        {"overlapping the left edge", {1, 0, 0, 1, -9.5f, 20}, true},
        {"touching the left edge from outside", {1, 0, 0, 1, -10, 20}, false},
        {"touching the right edge from outside", {1, 0, 0, 1, 100, 20}, false},
        {"overlapping the top", {1, 0, 0, 1, 50, 49.5f}, true},
        {"touching the top from outside", {1, 0, 0, 1, 50, 50}, false},
        {"below", {1, 0, 0, 1, 50, -30}, false},
        {"mirrored back into the window", {-1, 0, 0, 1, 5, 20}, true},
        {"mirrored out of it", {-1, 0, 0, 1, 0, 20}, false},
        {"turned, with its corner beyond the right edge", {turned.a, turned.b, turned.c, turned.d, 105, 20}, true},
        {"turned wholly past the left edge", {turned.a, turned.b, turned.c, turned.d, 0, 20}, false},
    };
    Renderer quads;
    for (const Case& test : cases) {
        quads.beginFrame({100, 50});
        quads.drawQuad(texture.get(), source, local, test.toWindow, {});
        quads.endFrame();
        EXPECT_EQ(quads.getQuadCount(), test.kept ? 1 : 0) << test.what;
    }
}

TEST_F(DrawingTest, RowsOfCardsAndIconsShareTheirDrawCallsWhereNothingOverlaps) {
    const auto card = Texture::fromImage("card", plainImage(40, 10, kRed));
    const auto icon = Texture::fromImage("icon", plainImage(10, 10, kBlue));
    for (int row = 0; row < 5; ++row) {
        placeTexture(card, {0, row * 20.0f});
        placeTexture(icon, {50, row * 20.0f});
    }
    // Strictly in order, the ten alternating quads would take ten calls. Cards end at x 40 and
    // icons start at 50, so the cards can be drawn together first.
    shoot();
    EXPECT_EQ(renderer.getDrawCalls(), 2);
    EXPECT_EQ(renderer.getQuadCount(), 10);
    EXPECT_EQ(pixelAt(5, 85), kRed);
    EXPECT_EQ(pixelAt(55, 85), kBlue);
}

TEST_F(DrawingTest, AQuadThatCoversAnotherTexturesQuadStaysInFrontOfIt) {
    const auto card = Texture::fromImage("card", plainImage(40, 40, kRed));
    const auto icon = Texture::fromImage("icon", plainImage(10, 10, kBlue));
    placeTexture(card, {0, 0});
    placeTexture(icon, {5, 5});
    // Drawn over the icon, so it may not join the first card's call.
    placeTexture(card, {8, 8});
    // It overlaps no card, so it may join the first icon's call: card, icons, card make three.
    placeTexture(icon, {100, 0});
    shoot();
    EXPECT_EQ(renderer.getDrawCalls(), 3);
    EXPECT_EQ(pixelAt(6, 6), kBlue);
    EXPECT_EQ(pixelAt(9, 9), kRed);
    EXPECT_EQ(pixelAt(101, 1), kBlue);

    // Blends count as well as textures: a glow over a card stays over it.
    placeTexture(icon, {20, 20})->setBlend(Blend::Additive);
    // This card hides the glow. Had it joined an earlier card call, the icon's blue would be added
    // on top of it.
    placeTexture(card, {20, 20});
    shoot();
    EXPECT_EQ(renderer.getDrawCalls(), 5);
    EXPECT_EQ(pixelAt(21, 21), kRed);
}

TEST_F(DrawingTest, EverythingComesBackAfterALostContextEvenWhenTheCachesWereEmptied) {
    const Bytes entry = plainImage(20, 20, kBlue).encodePng();
    textures.setArchiveReader([&](const std::string& key) { return key == "/skin.zoz/a.png" ? entry : Bytes{}; });
    write("file.png", plainImage(20, 20, {200, 100, 50}));
    placeTexture(textures.load("file.png", PixelFormat::RGBA4444), {0, 0});
    placeTexture(textures.addFromArchive("/skin.zoz/a.png", entry), {30, 0});
    // No file or archive stands behind this one, so its content has to survive the loss without
    // being read again from either.
    placeTexture(textures.addFromBytes("notice", plainImage(20, 20, kRed).encodePng()), {60, 0});
    place(make<TtfLabel>("Run 달려라", kTestFont, 40), {0, 50});
    const Image before = shoot();
    EXPECT_EQ(renderer.getDrawCalls(), 4);
    textures.removeAll();
    purgeFontCaches();

    // Without restoring, the picture must differ; otherwise the equality below would prove nothing
    // about the restore.
    context.recreate();
    EXPECT_FALSE(shoot() == before);
    context.recreate();
    director.restoreGraphics();
    EXPECT_TRUE(shoot() == before);
}

TEST_F(DrawingTest, ATextureThatCannotComeBackIsLeftOut) {
    placeTexture(textures.addFromArchive("/gone.zoz/a.png", plainImage(20, 20, kBlue).encodePng()), {30, 0});
    placeTexture(Texture::fromImage("kept", plainImage(20, 20, kRed)), {0, 0});
    context.recreate();
    director.restoreGraphics();
    shoot();
    EXPECT_EQ(findInk(), (Rect{0, 0, 20, 20}));
    EXPECT_EQ(takeReports(), Journal{"missing image: /gone.zoz/a.png"});
}

}  // namespace
}  // namespace engine
