/*
 * Renders an effect by playing its layers one after another and mixing them into one mono sound at
 * their start times. Waves are computed sample by sample through oscillator, filters, drive and
 * envelopes, whereas an instrument plays a list of notes whose stereo result is folded into one
 * channel. The wave layers share one random generator, so adding or moving a noise layer changes
 * the noise of those after it. The effect's level is set last, once the sound has been wrapped or
 * trimmed.
 */
#include "Sound/Synthesiser.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

#include "Sound/Statement.h"

namespace bake {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;
/// Leaves room for the music, and for another effect, when the device adds them up.
constexpr double kHighestPeakDb = -5;
constexpr int kInstrumentVelocity = 105;
/// How long a sampled instrument may ring after its note.
constexpr double kInstrumentRingSeconds = 0.12;

// Moves by equal ratios in equal times, as pitch is heard: from 100 Hz to 400 Hz, halfway is 200
// Hz, not 250. Neither end may be zero.
double hzAt(const Sweep& sweep, double progress) {
    return sweep.fromHz * std::pow(sweep.toHz / sweep.fromHz, progress);
}

/// A state-variable filter, which stays stable while its frequency moves.
class Filter {
public:
    struct Outputs {
        double low, band, high;
    };

    // The states carry over from sample to sample, so one Filter serves one signal, fed in order.
    // `hz` has to stay below half the sample rate, where the tangent runs off to infinity.
    Outputs run(double input, double hz) {
        constexpr double kDamping = 0.9;
        const double g = std::tan(std::numbers::pi * hz / kSampleRate);
        // Solved from the input and the two old states, so the states may change only after all
        // three outputs are known.
        const double high = (input - (kDamping + g) * bandState_ - lowState_) / (1 + g * (g + kDamping));
        const double band = g * high + bandState_;
        const double low = g * band + lowState_;
        bandState_ = g * high + band;
        lowState_ = g * band + low;
        return {low, band, high};
    }

private:
    double bandState_ = 0;
    double lowState_ = 0;
};

/// A saw with its jump rounded over one sample each way, which keeps high notes from aliasing.
double saw(double phase, double phaseStep) {
    // The plain saw would jump from 1 to -1 where the phase wraps. The corrections bring both
    // sides of the jump to 0: at phase 0, -1 + 1, and just before phase 1, 1 - 1.
    const double value = 2 * phase - 1;
    if (phase < phaseStep) return value + std::pow(1 - phase / phaseStep, 2);
    if (phase > 1 - phaseStep) return value - std::pow(1 - (1 - phase) / phaseStep, 2);
    return value;
}

double oscillate(Wave wave, double phase, double phaseStep, std::minstd_rand& random) {
    switch (wave) {
        case Wave::Sine: return std::sin(kTurn * phase);
        case Wave::Triangle: return 4 * std::abs(phase - 0.5) - 1;
        // Two saws half a turn apart cancel each other's slope, leaving -1 in the first half and 1
        // in the second, with both jumps rounded.
        case Wave::Square: return saw(phase, phaseStep) - saw(std::fmod(phase + 0.5, 1), phaseStep);
        case Wave::Saw: return saw(phase, phaseStep);
        case Wave::Noise: break;
    }
    return 2.0 * random() / std::minstd_rand::max() - 1;
}

/// The straight slopes at both ends. An attack and a release of one length add up to 1, which is what joins a loop.
double fadeAt(const Layer& layer, double time, double length) {
    // Taking the smaller slope also covers a sound too short to reach full level: with both slopes
    // 0.2 s and a length of 0.3 s, it peaks at 0.75 in the middle.
    return std::clamp(std::min(time / layer.attack, (length - time) / layer.release), 0.0, 1.0);
}

Samples playWave(const Layer& layer, const Sweep& pitch, double transpose, std::minstd_rand& random) {
    Samples note{1, std::vector<float>(framesIn(layer.length))};
    Filter lowpass, highpass, bandpass;
    double phase = 0;
    for (size_t i = 0; i < note.values.size(); ++i) {
        const double time = static_cast<double>(i) / kSampleRate;
        const double progress = time / layer.length;
        // Transposition and vibrato depth are both in semitones, so 12 of them double the
        // frequency below.
        const double semitones = transpose + layer.vibrato.depth * std::sin(kTurn * layer.vibrato.hz * time);
        const double phaseStep = hzAt(pitch, progress) * std::exp2(semitones / kOctave) / kSampleRate;

        double value = oscillate(std::get<Wave>(layer.source), phase, phaseStep, random);
        // The phase is added up instead of being worked out from the time, so the wave does not
        // jump when a sweep or the vibrato changes its frequency.
        phase = std::fmod(phase + phaseStep, 1);
        if (layer.lowpass) value = lowpass.run(value, hzAt(*layer.lowpass, progress)).low;
        if (layer.highpass) value = highpass.run(value, hzAt(*layer.highpass, progress)).high;
        if (layer.bandpass) value = bandpass.run(value, hzAt(*layer.bandpass, progress)).band;
        if (layer.drive > 0) value = std::tanh(value * layer.drive);

        // Starts at full level and dips by `depth`: 0.5 swings the gain between 1 and 0.5.
        value *= 1 - layer.tremolo.depth * (1 - std::cos(kTurn * layer.tremolo.hz * time)) / 2;
        // The decay waits for the attack to end, then falls to about 37% in each `decay` seconds.
        if (layer.decay > 0) value *= std::exp(-std::max(0.0, time - layer.attack) / layer.decay);
        note.values[i] = static_cast<float>(value * fadeAt(layer, time, layer.length));
    }
    return note;
}

Samples playWaves(const Layer& layer, double transpose, std::minstd_rand& random) {
    Samples sound;
    // Runs through the pitches in order, `repeat` times over: three pitches repeated twice give
    // six notes, `step` seconds apart. Notes longer than a step overlap and add up.
    for (size_t i = 0; i < layer.pitches.size() * layer.repeat; ++i) {
        sound.mix(playWave(layer, layer.pitches[i % layer.pitches.size()], transpose, random),
                  framesIn(i * layer.step));
    }
    return sound;
}

Samples playInstrument(const Layer& layer, double transpose) {
    std::vector<Note> notes;
    for (size_t i = 0; i < layer.pitches.size() * layer.repeat; ++i) {
        // An instrument plays whole keys, so only the start of a sweep counts, and the key is
        // rounded after transposing: 60.4 + 0.2 plays 61.
        const double key = hzToKey(layer.pitches[i % layer.pitches.size()].fromHz) + transpose;
        notes.push_back({i * layer.step, layer.length, static_cast<int>(std::lround(key)), kInstrumentVelocity});
    }
    const Samples stereo = playNotes(*std::get<const Instrument*>(layer.source), notes, 0);

    // One fade spans the whole phrase here, not each note as with waves. It is timed to the last
    // note's end plus the ring, even if the instrument falls silent sooner and the sound is cut
    // shorter.
    const double length = notes.back().start + layer.length + kInstrumentRingSeconds;
    Samples sound{1, std::vector<float>(std::min(framesIn(length), stereo.frames()))};
    for (size_t i = 0; i < sound.values.size(); ++i) {
        const double fade = fadeAt(layer, static_cast<double>(i) / kSampleRate, length);
        sound.values[i] = static_cast<float>((stereo.values[2 * i] + stereo.values[2 * i + 1]) * fade);
    }
    return sound;
}

}  // namespace

Samples synthesise(const Effect& effect) {
    std::minstd_rand random;  // Its sequence is the same everywhere.
    Samples sound;
    // A silent layer has a peak of 0 and skips the gain, which would otherwise divide by it.
    for (const Layer& layer : effect.layers) {
        Samples voice = std::holds_alternative<Wave>(layer.source) ? playWaves(layer, effect.transpose, random)
                                                                   : playInstrument(layer, effect.transpose);
        // Layers start out with equal peaks, so that a gain means the same whatever the source and the filters.
        if (voice.peak() > 0) voice.amplify(fromDecibels(layer.gainDb) / voice.peak());
        sound.mix(voice, framesIn(layer.at));
    }
    if (effect.loopSeconds > 0) {
        sound.wrapAround(framesIn(effect.loopSeconds));
    } else {
        sound.trimTail();
    }
    sound.setLevel(effect.levelDb, kHighestPeakDb);
    return sound;
}

}  // namespace bake
