// A sound effect as its recipe describes it. Docs/Sound.md explains the notation.
#pragma once

#include <optional>
#include <string>
#include <variant>

#include "Sound/Instruments.h"

namespace bake {

enum class Wave { Sine, Triangle, Square, Saw, Noise };

/// A frequency that glides evenly in pitch over a note's length.
struct Sweep {
    double fromHz;
    double toHz;
};

struct Wobble {
    double hz = 0;
    double depth = 0;
};

/// One voice of an effect: a note for each pitch, `step` apart, all of it `repeat` times. Times are in seconds.
struct Layer {
    std::variant<Wave, const Instrument*> source;
    std::vector<Sweep> pitches;
    double at = 0;
    double step = 0;
    int repeat = 1;
    double gainDb = 0;

    double length = 0;
    double attack = 0;
    double decay = 0;  ///< The time in which it falls to 1/e; 0 holds the note.
    double release = 0;

    Wobble vibrato;  ///< Its depth is in semitones.
    Wobble tremolo;
    double drive = 0;
    std::optional<Sweep> lowpass, highpass, bandpass;
};

struct Effect {
    std::string name;
    double levelDb = -15;
    double loopSeconds = 0;  ///< 0 for an effect that is played once.
    double transpose = 0;    ///< In semitones.
    std::vector<Layer> layers;
};

/// Throws `BakeError` at the first mistake.
std::vector<Effect> readEffects(const std::string& file, const std::string& text);

double keyToHz(double key);
double hzToKey(double hz);

}  // namespace bake
