/*
 * Checks how pictures get into the texture cache, how long they stay, and how sheets and
 * animations build on them. Loads run on background threads while completions are delivered by
 * stepping frames, so tests wait for the work and then step. Several tests swap the source for
 * other content after loading, so that the size or a failed decode shows where a result came from.
 */
#include <map>
#include <mutex>

#include "Core/BackgroundWork.h"
#include "Engine/ContentTest.h"
#include "Graphics/AnimationCache.h"
#include "Graphics/SpriteFrameCache.h"
#include "Graphics/TextureCache.h"

namespace engine {
namespace {

class CacheTest : public ContentTest {
protected:
    void request(const std::string& path, PixelFormat format = PixelFormat::RGBA8888) {
        textures.loadAsync(path, format,
                           [this, path](Texture* texture) { journal.push_back(path + (texture ? "" : " failed")); });
    }

    // Waiting first keeps the frame in which a load completes independent of how fast the threads
    // are.
    void stepOnceLoaded() {
        ASSERT_TRUE(BackgroundWork::waitForAll(30));
        step();
    }

    static std::string frameAt(const std::string& x) {
        return dictionary({{"x", x}, {"y", "0"}, {"width", "4"}, {"height", "4"}});
    }

    TextureCache& textures = TextureCache::get();
    SpriteFrameCache& frames = SpriteFrameCache::get();
};

TEST_F(CacheTest, LoadsCompleteInOrderInAFixedFrameEvenWhenTheyFail) {
    write("good.png", plainImage(8, 4, kRed));
    write("bad.png", "not a picture");
    request("absent.png");
    request("good.png", PixelFormat::RGBA4444);
    request("bad.png");
    request("good.png");

    stepOnceLoaded();
    // The first step delivers nothing though the work is done; the second delivers the four loads
    // in the order asked, the failures among them.
    EXPECT_EQ(takeJournal(), Journal{});
    stepOnceLoaded();
    EXPECT_EQ(takeJournal(), (Journal{"absent.png failed", "good.png", "bad.png failed", "good.png"}));
    EXPECT_EQ(takeReports(), (Journal{"missing image: absent.png", "missing image: bad.png"}));
    EXPECT_EQ(textures.load(package / "good.png")->getSize(), (Size{8, 4}));
    // Two bytes a pixel, 64 in all: the first request's RGBA4444 stands, and the later request and
    // the load by absolute path share that one texture.
    EXPECT_EQ(Texture::getTotalBytes(), 8u * 4 * 2);

    // A picture already cached calls back at once, with no frame in between.
    request("good.png");
    EXPECT_EQ(takeJournal(), Journal{"good.png"});
}

TEST_F(CacheTest, ShuttingDownFromACallbackDropsTheOtherLoadsAndLeavesTheCacheUsable) {
    write("good.png", plainImage(8, 4, kRed));
    // shutDown runs while completions are being handed out, so the delivery must bear the cache
    // being emptied under it. The request behind it gets no callback, not even a failed one.
    textures.loadAsync("good.png", {}, [this](Texture*) { textures.shutDown(); });
    request("good.png");
    for (int i = 0; i < 3; ++i) stepOnceLoaded();
    EXPECT_EQ(takeJournal(), Journal{});

    request("good.png");
    for (int i = 0; i < 2; ++i) stepOnceLoaded();
    EXPECT_EQ(takeJournal(), Journal{"good.png"});
}

TEST_F(CacheTest, ATextureLivesAsLongAsSomethingUsesIt) {
    write("used.png", plainImage(2, 2, kRed));
    write("idle.png", plainImage(8, 8, kRed));
    Ref<Texture> used = textures.load("used.png");
    textures.load("idle.png");

    textures.removeUnused();
    EXPECT_FALSE(textures.find("idle.png"));
    EXPECT_EQ(textures.find("used.png"), used.get());
    // Emptying the cache does not free a texture held elsewhere: 2 x 2 pixels of 4 bytes, 16 in
    // all, remain until the handle lets go.
    textures.removeAll();
    EXPECT_EQ(Texture::getTotalBytes(), 2u * 2 * 4);
    used = nullptr;
    EXPECT_EQ(Texture::getTotalBytes(), 0u);
}

TEST_F(CacheTest, APictureStillInUseAfterAPurgeComesBackWithoutBeingDecodedAgain) {
    write("shown.png", plainImage(2, 2, kRed));
    Ref<Texture> shown = textures.load("shown.png", PixelFormat::RGBA4444);
    textures.removeAll();
    // The file changes, as a damaged one would: only a new decode could see it.
    write("shown.png", "not a picture");
    // The cache finds the living texture again and takes it back in. The default format asked for
    // here does not replace the RGBA4444 it has.
    EXPECT_EQ(textures.load("shown.png").get(), shown.get());
    EXPECT_EQ(textures.find("shown.png"), shown.get());
    EXPECT_EQ(shown->getFormat(), PixelFormat::RGBA4444);

    textures.removeAll();
    request("shown.png");
    EXPECT_EQ(takeJournal(), Journal{"shown.png"});
    EXPECT_EQ(takeReports(), Journal{});

    // Once nothing uses it, the file is read again.
    textures.removeAll();
    shown = nullptr;
    EXPECT_EQ(Texture::getTotalBytes(), 0u);
    EXPECT_EQ(textures.load("shown.png"), nullptr);
    EXPECT_EQ(takeReports(), Journal{"missing image: shown.png"});
}

TEST_F(CacheTest, AnArchivePictureDecodedAheadIsTakenOnlyForItsOwnFormatAndUntilTheCacheIsEmptied) {
    // The reader runs on the loader threads as well.
    std::mutex guard;
    std::map<std::string, Bytes> archive{{"/skin.zoz/a.png", plainImage(8, 4, kRed).encodePng()}};
    const auto read = [&](const std::string& key) -> std::optional<Bytes> {
        const std::lock_guard lock(guard);
        const auto entry = archive.find(key);
        return entry == archive.end() ? std::nullopt : std::optional(entry->second);
    };
    textures.setArchiveReader(read);
    // Decodes the 8 by 4 picture ahead, then puts a 2 by 2 one in the archive, so a texture's size
    // tells a head start from a fresh read.
    const auto headStart = [&](PixelFormat format) {
        textures.prepareFromArchive("/skin.zoz/a.png", format, read);
        ASSERT_TRUE(BackgroundWork::waitForAll(30));
        // Only what was decoded ahead could still show the old picture.
        const std::lock_guard lock(guard);
        archive["/skin.zoz/a.png"] = plainImage(2, 2, kRed).encodePng();
    };

    // addFromArchive does not hand back what the cache holds under the key: the second call here
    // gives the new 2 by 2 picture while the first texture is still alive.
    headStart(PixelFormat::RGBA4444);
    const Ref<Texture> ahead = textures.addFromArchive("/skin.zoz/a.png", PixelFormat::RGBA4444);
    ASSERT_TRUE(ahead);
    EXPECT_EQ(ahead->getSize(), (Size{8, 4}));
    EXPECT_EQ(ahead->getFormat(), PixelFormat::RGBA4444);
    EXPECT_EQ(textures.find("/skin.zoz/a.png"), ahead.get());
    // A head start is taken once.
    EXPECT_EQ(textures.addFromArchive("/skin.zoz/a.png", PixelFormat::RGBA4444)->getSize(), (Size{2, 2}));

    archive["/skin.zoz/a.png"] = plainImage(8, 4, kRed).encodePng();
    headStart(PixelFormat::RGBA4444);
    const Ref<Texture> other = textures.addFromArchive("/skin.zoz/a.png", PixelFormat::RGBA8888);
    EXPECT_EQ(other->getSize(), (Size{2, 2}));
    EXPECT_EQ(other->getFormat(), PixelFormat::RGBA8888);

    archive["/skin.zoz/a.png"] = plainImage(8, 4, kRed).encodePng();
    headStart(PixelFormat::RGBA8888);
    // Emptying the cache also drops head starts not yet taken; a stale one would give 8 by 4 here.
    textures.removeAll();
    EXPECT_EQ(textures.addFromArchive("/skin.zoz/a.png")->getSize(), (Size{2, 2}));

    // An entry that is not there gives null without a report: the caller knows what it asked for.
    textures.prepareFromArchive("/skin.zoz/b.png", {}, read);
    EXPECT_EQ(textures.addFromArchive("/skin.zoz/b.png"), nullptr);
    EXPECT_EQ(takeReports(), Journal{});
}

TEST_F(CacheTest, AFileDecodedAheadIsTakenByItsLoadAndAFailedOneIsReportedAsWithoutIt) {
    write("a.png", plainImage(8, 4, kRed));
    write("bad.png", "not a picture");
    textures.prepare("a.png", PixelFormat::RGBA4444);
    textures.prepare("bad.png");
    ASSERT_TRUE(BackgroundWork::waitForAll(30));
    // Only what was decoded ahead could still show the old picture.
    write("a.png", plainImage(2, 2, kRed));

    const Ref<Texture> ahead = textures.load("a.png", PixelFormat::RGBA4444);
    EXPECT_EQ(ahead->getSize(), (Size{8, 4}));
    EXPECT_EQ(ahead->getFormat(), PixelFormat::RGBA4444);
    EXPECT_EQ(textures.load("bad.png"), nullptr);
    EXPECT_EQ(takeReports(), Journal{"missing image: bad.png"});

    // A picture the cache has is not decoded again.
    textures.prepare("a.png", PixelFormat::RGBA4444);
    // The handle still holds the texture, so it survives removeUnused, and the load gives the same
    // object, not the 2 by 2 picture now in the file.
    textures.removeUnused();
    EXPECT_EQ(textures.load("a.png", PixelFormat::RGBA4444), ahead);
}

TEST_F(CacheTest, ASheetWithAFrameOutsideItsTextureAddsNothing) {
    write("sheet.png", plainImage(8, 4, kRed));
    // The texture is 8 wide: the frame at 4 ends at 4 + 4 = 8 and fits, the one at 5 ends at 9.
    // One bad frame refuses the sheet, the good frame included. With no texture named, the picture
    // is sheet.png, after the list.
    write("sheet.plist", dictionary({{"frames", dictionary({{"inside", frameAt("4")}, {"outside", frameAt("5")}})}}));

    EXPECT_FALSE(frames.addSheet("sheet.plist"));
    EXPECT_FALSE(frames.find("inside"));
    EXPECT_EQ(takeReports(), (Journal{"missing sheet: sheet.png", "missing frame: inside"}));
}

TEST_F(CacheTest, AnAnimationHoldsItsLastFrameAndLeavesOutWhatIsMissing) {
    write("sheet.png", plainImage(8, 4, kRed));
    write("sheet.plist", dictionary({{"frames", dictionary({{"run_01", frameAt("0")}, {"run_03", frameAt("4")}})}}));
    ASSERT_TRUE(frames.addSheet("sheet.plist"));

    // The pattern gives run_01 to run_03. The sheet lacks run_02, so it is reported and skipped,
    // and the last frame, run_03, is repeated twice more.
    AnimationCache::get().add(AnimationRow{"RUN", "run_%02d", 3, 0.5f, 1, 2});
    for (const auto& frame : AnimationCache::get().find("RUN")->frames) journal.push_back(frame->name);
    EXPECT_EQ(journal, (Journal{"run_01", "run_03", "run_03", "run_03"}));
    EXPECT_FALSE(AnimationCache::get().find("WALK"));
    EXPECT_EQ(takeReports(), (Journal{"missing frame: run_02", "missing animation: WALK"}));
}

}  // namespace
}  // namespace engine
