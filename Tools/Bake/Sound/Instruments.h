// General MIDI instruments, played from a sound font.
#pragma once

#include <string_view>

#include "Sound/Samples.h"

namespace bake {

constexpr const char* kSoundFontPath = "/usr/share/sounds/sf2/TimGM6mb.sf2";

struct Instrument {
    std::string_view name;
    int program = 0;
    int drumKey = 0;  ///< A drum always plays this key of the standard kit.

    bool isDrum() const { return drumKey != 0; }
};

/// Null when there is none of that name.
const Instrument* findInstrument(std::string_view name);

struct Note {
    double start;  ///< In seconds, like the length.
    double length;
    int key;
    int velocity;
};

/// Plays the notes in stereo until the last has died away. `reverb` runs from 0 to 1.
Samples playNotes(const Instrument& instrument, const std::vector<Note>& notes, double reverb);

}  // namespace bake
