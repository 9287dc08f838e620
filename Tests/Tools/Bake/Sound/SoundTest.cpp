/*
 * Checks sound at two ends. Effect and score texts are read, synthesised and measured for pitch,
 * loudness, timing and the line of a mistake; the sound files in the package folder are decoded
 * and compared with each other for level and for clean loops. Samples is the common currency:
 * interleaved values with a channel count, whether they come from the synthesiser or from
 * decode().
 */
#include <gmock/gmock.h>
#include <sndfile.h>

#include <cmath>

#include "Common/ProjectPaths.h"
#include "Common/TempDir.h"
#include "Core/BakeError.h"
#include "Core/Files.h"
#include "Sound/OggEncoder.h"
#include "Sound/Score.h"
#include "Sound/Synthesiser.h"

namespace bake {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

Samples decode(const std::string& path) {
    SF_INFO info{};
    SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
    if (!file) throw std::runtime_error("cannot decode " + path);
    // sf_readf_float counts frames, not single values, so the buffer needs frames times channels.
    Samples sound{info.channels, std::vector<float>(info.frames * info.channels)};
    sf_readf_float(file, sound.values.data(), info.frames);
    sf_close(file);
    return sound;
}

Samples shipped(const std::string& name) {
    return decode(tools::packageDir() + "/Sound/" + name + ".ogg");
}

// A tone rises through zero once a cycle, so over one second the count is its frequency in hertz.
// The sound must be mono, as interleaved channels would be compared with each other.
int risingZeroCrossings(const Samples& mono) {
    int count = 0;
    for (size_t i = 1; i < mono.values.size(); ++i) count += mono.values[i - 1] < 0 && mono.values[i] >= 0;
    return count;
}

TEST(Effects, SoundAtTheirPitchAndLevel) {
    // The second effect takes everything from the first and moves it up 12 semitones, one octave,
    // so 440 becomes 880. Its loudness shows that the level of -12 is inherited too.
    const auto effects = readEffects("a", "effect low level=-12\n sine A4 length=1\neffect high like=low transpose=12");
    EXPECT_NEAR(risingZeroCrossings(synthesise(effects[0])), 440, 2);
    EXPECT_NEAR(risingZeroCrossings(synthesise(effects[1])), 880, 2);
    EXPECT_NEAR(synthesise(effects[1]).loudness(), fromDecibels(-12), 0.001);
}

TEST(Effects, BakeToTheSameDecodableBytesEveryTime) {
    const Effect effect = readEffects("a", "effect e\n noise -\n marimba C5,E5")[0];
    const std::string bytes = encodeOgg(synthesise(effect));
    // Equal bytes require the noise to repeat exactly and the encoder to put nothing random into
    // the stream.
    EXPECT_TRUE(bytes == encodeOgg(synthesise(effect)));

    const tools::TempDir folder;
    writeFileAtomically(folder / "e.ogg", bytes);
    EXPECT_EQ(decode(folder / "e.ogg").frames(), synthesise(effect).frames());
}

TEST(Scores, PatternsRepeatAndFollowTheChords) {
    // At tempo 60 a beat lasts a second, so two sections of two bars make 16 seconds. In "1 - .
    // 3,5" the dash holds the first note for 2 beats, the dot is silent, and the comma splits the
    // last beat into 3 and 3.5. Degrees follow the chord: 1 is key 36 on C and 42 on F#m, and the
    // last beat of bar two falls on G, giving 47 and 50. A4 is absolute and repeats in each bar.
    const Score score = readScore("a", R"(
        tempo 60
        track bass piano base=C2 gate=1
        section one
        chords C | F#m G  # a comment
        bass   1 - . 3,5
        section two like=one
        bass   A4
        play one two)");
    EXPECT_EQ(score.seconds, 16);
    std::vector<std::vector<double>> notes;
    for (const Note& note : score.tracks[0].notes) notes.push_back({note.start, note.length, 1.0 * note.key});
    const std::vector<std::vector<double>> expected = {{0, 2, 36},   {3, 0.5, 40},   {3.5, 0.5, 43}, {4, 2, 42},
                                                       {7, 0.5, 47}, {7.5, 0.5, 50}, {8, 4, 69},     {12, 4, 69}};
    EXPECT_EQ(notes, expected);
}

TEST(Scores, TheLastNoteRingsOnUnderTheStart) {
    Samples tune = perform(readScore("a", "track t crash\nsection s\nchords C\nt . . . x\nplay s"));
    EXPECT_EQ(tune.frames(), framesIn(2));
    // The tune is one bar of 2 seconds with its sole note on the last beat. Cut to the first tenth
    // of a second, in two channels, anything still heard is that note's tail wrapped round to the
    // start.
    tune.values.resize(framesIn(0.1) * 2);
    EXPECT_GT(tune.peak(), 0.005);
}

TEST(SoundSources, MistakesNameTheirLine) {
    for (const char* text : {"effect e\nkazoo C4", "effect e\nsine H4", "effect e\nsine C4 lenght=1",
                             "effect e\nsine C4 length=soon", "effect e\npiano C4 vibrato=5:1", "\neffect empty"}) {
        EXPECT_THAT([&] { readEffects("a", text); }, ThrowsMessage<BakeError>(HasSubstr("a:2: "))) << text;
    }
    for (const char* line : {"u x", "t C4 D4 E4 F4 G4", "t x | x | x", "t 9", "t x ||", "chords Cq\nt x", "play z"}) {
        // Four good lines come first, so the line under test is the fifth.
        const std::string text = std::string("track t piano\nsection r\nchords C | G\nsection s like=r\n") + line;
        EXPECT_THAT([&] { readScore("a", text + "\nplay s"); }, ThrowsMessage<BakeError>(HasSubstr("a:5: "))) << line;
    }
}

TEST(ShippedSound, EffectsSitAboveTheMusicWithRoomForBoth) {
    const Samples music = shipped("bgm/normal_stage_bgm");
    const float musicLoudness = music.loudness();
    const float musicPeak = music.peak();
    const auto files = listFiles(tools::packageDir(), "Sound/effect", ".ogg");
    // The count also keeps the loop from passing on an empty list. It has to change when an effect
    // is added or dropped.
    EXPECT_EQ(files.size(), 58u);
    for (const std::string& file : files) {
        const Samples effect = decode(tools::packageDir() + "/" + file);
        EXPECT_GT(effect.loudness(), musicLoudness) << file;
        // Full scale is 1, so even if both peaks coincide the sum does not clip.
        EXPECT_LT(effect.peak() + musicPeak, 1) << file;
    }
}

TEST(ShippedSound, LoopsJoinWithoutAClick) {
    for (const char* name : {"bgm/main_bgm", "bgm/normal_stage_bgm", "bgm/boss_stage_bgm", "effect/system_credit",
                             "effect/attack_pannel"}) {
        const Samples loop = shipped(name);
        // The last value belongs to the last channel, so it is compared with that channel's first
        // value: index 1 in stereo, 0 in mono.
        EXPECT_LT(std::abs(loop.values.back() - loop.values[loop.channels - 1]), 0.03) << name;
    }
}

}  // namespace
}  // namespace bake
