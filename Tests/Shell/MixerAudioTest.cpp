/*
 * Plays effects and music through SDL's dummy driver, and asks Mix_Paused for the number of paused
 * channels to see which handles still own one.
 */
#include <gtest/gtest.h>

#include "Common/ProjectPaths.h"
#include "MixerAudio.h"

namespace {

constexpr int kEveryChannel = -1;

TEST(MixerAudio, ALoopOutlastsAFloodOfEffectsAndObeysOnlyItsOwnHandle) {
    // Comes before the mixer is built, as SDL reads the variable when it opens audio; the 1
    // replaces a value already set.
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    shell::MixerAudio audio;
    ASSERT_TRUE(audio.isOpen());
    const std::string effect = tools::packageDir() + "/Sound/effect/ending_cheers.ogg";

    ASSERT_TRUE(audio.playEffect(1, effect, true));
    for (engine::EffectHandle handle = 2; handle < 100; ++handle) EXPECT_TRUE(audio.playEffect(handle, effect, false));
    audio.pauseEffect(2);
    EXPECT_EQ(Mix_Paused(kEveryChannel), 0) << "its channel has gone to a newer effect";
    audio.pauseEffect(1);
    EXPECT_EQ(Mix_Paused(kEveryChannel), 1);

    EXPECT_TRUE(audio.playMusic(tools::packageDir() + "/Sound/bgm/main_bgm.ogg", true));
    for (const std::string& path : {effect + ".absent", tools::projectDir() + "/packages.txt"}) {
        EXPECT_FALSE(audio.playEffect(100, path, false));
        EXPECT_FALSE(audio.playMusic(path, true));
    }
}

}  // namespace
