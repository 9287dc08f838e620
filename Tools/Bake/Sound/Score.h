// A tune, worked out from its text into notes. Docs/Sound.md explains the notation.
#pragma once

#include <string>

#include "Sound/Instruments.h"

namespace bake {

struct Track {
    std::string name;
    const Instrument* instrument = nullptr;
    double levelDb = 0;  ///< Its loudness beside the other tracks.
    double pan = 0;      ///< From -1, left, to 1.
    double reverb = 0;
    double gate = 0;  ///< The share of its written length for which a note is held.
    int baseKey = 0;  ///< Chords are built from this key upwards.
    int transpose = 0;
    std::vector<Note> notes;
};

struct Score {
    double seconds = 0;
    std::vector<Track> tracks;
};

/// Throws `BakeError` at the first mistake.
Score readScore(const std::string& file, const std::string& text);

/// The tune in stereo, with the ring of its last notes under its first, so that it loops without a seam.
Samples perform(const Score& score);

}  // namespace bake
