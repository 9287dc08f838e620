/*
 * Drives the whole game through launches, trips to the background and a lost GL context, and
 * checks what has to survive them: the resolution class, the clock, the music, the scene and the
 * picture.
 */
#include <gmock/gmock.h>

#include "App/GameManager.h"
#include "App/SoundManager.h"
#include "Drive/Driver.h"
#include "Scene/Director.h"

namespace nubbo {
namespace {

using tools::Driver;

TEST(AppDelegate, AWindowOfUpTo800PixelsIsLowResolution) {
    // The two widths lie on either side of the limit.
    for (const auto& [width, low] : {std::pair{800.0f, true}, {801.0f, false}}) {
        const Driver game({.size = {width, 480}, .service = tools::kNoService});
        EXPECT_EQ(GameManager::isLowResolution, low) << width;
        EXPECT_EQ(game.scene(), SCENE_BOOT);
    }
}

TEST(AppDelegate, TheBackgroundStopsTimeAndMusicUntilTheGameComesBack) {
    Driver game;
    game.prepare();
    SoundManager::get()->playBackgroundMusic(musicKey::main_bgm);
    const double time = currentTime();

    game.background();
    game.wait(1);
    // The times must be equal to the last bit: a clock that merely slowed down would fail.
    EXPECT_EQ(currentTime(), time);
    EXPECT_EQ(game.audio().music(), "");

    game.foreground();
    game.wait(1);
    EXPECT_NEAR(currentTime() - time, 1, 1e-3);
    EXPECT_EQ(game.audio().music(), "main_bgm");

    game.background();
    // Switched off while the game is away, the music must not come back with it.
    SoundManager::get()->setMusicOn(false);
    game.foreground();
    EXPECT_EQ(game.audio().music(), "");
}

TEST(AppDelegate, ANewContextChangesNeitherTheSceneNorThePicture) {
    Driver game({.picture = true, .service = tools::kNoService});
    const Image before = game.picture();
    const Scene* scene = Director::get().getRunningScene();

    game.loseContext();
    EXPECT_EQ(Director::get().getRunningScene(), scene);
    EXPECT_TRUE(game.picture() == before);
    // A pixel that is not black shows that the comparison was not between two blank pictures.
    EXPECT_NE(before.getPixel(480, 320), (Rgba{0, 0, 0}));
}

}  // namespace
}  // namespace nubbo
