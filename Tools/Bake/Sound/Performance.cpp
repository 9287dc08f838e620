#include <algorithm>

#include "Sound/Score.h"

namespace bake {
namespace {

/// The loudest moment of a tune is no louder than the quietest effect.
constexpr double kMusicLevelDb = -20;
constexpr double kHighestPeakDb = -8.5;

Samples playTrack(const Track& track) {
    Samples stereo = playNotes(*track.instrument, track.notes, track.reverb);
    // The sound font's instruments differ widely in volume, so a track's level is measured, not trusted.
    const float loudness = stereo.loudness();
    if (loudness == 0) return stereo;
    const double gain = fromDecibels(track.levelDb) / loudness;
    const float sides[] = {static_cast<float>(gain * std::min(1.0, 1 - track.pan)),
                           static_cast<float>(gain * std::min(1.0, 1 + track.pan))};
    for (size_t i = 0; i < stereo.values.size(); ++i) stereo.values[i] *= sides[i % 2];
    return stereo;
}

}  // namespace

Samples perform(const Score& score) {
    Samples tune{2};
    for (const Track& track : score.tracks) tune.mix(playTrack(track));
    tune.wrapAround(framesIn(score.seconds));
    tune.setLevel(kMusicLevelDb, kHighestPeakDb);
    return tune;
}

}  // namespace bake
