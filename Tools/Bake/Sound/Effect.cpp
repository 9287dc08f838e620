/*
 * Reads the text of sound effects into Effect values, one statement at a time. A heading starts a
 * new effect, and each statement after it adds a layer to the newest one, so layers cannot come
 * before the first heading. The helpers take options off the statement by name and check their
 * ranges, and finish is called once a line has been read. Mistakes are reported through the
 * statement they occur in. The two conversions between keys and hertz at the end are inverses of
 * each other.
 */
#include "Sound/Effect.h"

#include <algorithm>
#include <cmath>

#include "Sound/Statement.h"

namespace bake {
namespace {

constexpr double kLongestSeconds = 10;
constexpr double kLowestHz = 20;
constexpr double kHighestHz = 16000;
constexpr double kConcertPitchHz = 440;
constexpr int kConcertPitchKey = 69;

const std::map<std::string, Wave> kWaves = {{"sine", Wave::Sine},
                                            {"triangle", Wave::Triangle},
                                            {"square", Wave::Square},
                                            {"saw", Wave::Saw},
                                            {"noise", Wave::Noise}};

// Reads "200>800" as a glide from 200 to 800 Hz, and a lone "200" as a sweep whose two ends are
// equal. Each end is read separately, so a note name and a number in hertz can be mixed.
Sweep readSweep(const Statement& line, const std::string& text) {
    const auto hz = [&](const std::string& pitch) {
        // Digits sort before 'A' in ASCII, so a first character from 'A' on marks a note name, and
        // the rest is read as hertz.
        return pitch[0] >= 'A' ? keyToHz(line.key(pitch)) : line.number(pitch, kLowestHz, kHighestHz);
    };
    const size_t arrow = text.find('>');
    if (arrow == std::string::npos) return {hz(text), hz(text)};
    return {hz(text.substr(0, arrow)), hz(text.substr(arrow + 1))};
}

std::optional<Sweep> takeSweep(Statement& line, const std::string& option) {
    const auto text = line.take(option);
    if (!text) return std::nullopt;
    return readSweep(line, *text);
}

// Reads "6:0.5" as a rate of 6 Hz and a depth of 0.5. Without the option both stay 0.
Wobble takeWobble(Statement& line, const std::string& option, double deepest) {
    const auto text = line.take(option);
    if (!text) return {};
    const auto parts = splitAt(':', *text);
    if (parts.size() != 2) line.fail("expected \"" + option + "=RATE:DEPTH\"");
    return {line.number(parts[0], 0, 200), line.number(parts[1], 0, deepest)};
}

// Called for waves only. A layer with an instrument keeps the defaults of these fields and leaves
// such options untaken.
void readWaveOptions(Statement& line, Layer& layer) {
    layer.decay = line.takeNumber("decay", 0, 0, kLongestSeconds);
    layer.vibrato = takeWobble(line, "vibrato", kOctave);
    layer.tremolo = takeWobble(line, "tremolo", 1);
    layer.drive = line.takeNumber("drive", 0, 0, 20);
    layer.lowpass = takeSweep(line, "lowpass");
    layer.highpass = takeSweep(line, "highpass");
    layer.bandpass = takeSweep(line, "bandpass");
}

Layer readLayer(Statement& line) {
    line.expectWords(2, "SOURCE PITCHES option=value ...");
    const std::string& source = line.words()[0];
    Layer layer;
    bool pitched = true;
    if (const auto wave = kWaves.find(source); wave != kWaves.end()) {
        layer.source = wave->second;
        pitched = wave->second != Wave::Noise;
        readWaveOptions(line, layer);
    } else if (const Instrument* instrument = findInstrument(source)) {
        layer.source = instrument;
        pitched = !instrument->isDrum();
    } else {
        line.fail("there is no wave or instrument \"" + source + "\"");
    }

    if (pitched) {
        for (const std::string& pitch : splitAt(',', line.words()[1])) layer.pitches.push_back(readSweep(line, pitch));
    } else {
        if (line.words()[1] != "-") line.fail(source + " has no pitch: write \"-\"");
        layer.pitches = {{kConcertPitchHz, kConcertPitchHz}};
    }

    layer.at = line.takeNumber("at", 0, 0, kLongestSeconds);
    // Must be read before the options below, which use it as a default or an upper limit. A length
    // of 0.2 gives a step of 0.2 and a release of 0.05. Even the shortest length, 0.005, leaves
    // the default attack of 0.002 and release of 0.00125 within their ranges.
    layer.length = line.takeNumber("length", 0.2, 0.005, kLongestSeconds);
    layer.step = line.takeNumber("step", layer.length, 0, kLongestSeconds);
    layer.repeat = static_cast<int>(line.takeNumber("repeat", 1, 1, 64));
    layer.gainDb = line.takeNumber("gain", 0, -60, 20);
    layer.attack = line.takeNumber("attack", 0.002, 0.0005, layer.length);
    layer.release = line.takeNumber("release", layer.length / 4, 0.0005, layer.length);
    return layer;
}

Effect readHeading(Statement& line, const std::vector<Effect>& earlier) {
    line.expectWords(2, "effect NAME option=value ...");
    const auto find = [&](const std::string& name) { return std::ranges::find(earlier, name, &Effect::name); };

    Effect effect;
    if (const auto like = line.take("like")) {
        if (find(*like) == earlier.end()) line.fail("no effect \"" + *like + "\" comes before this one");
        // Copies the layers too, so the lines that follow add to the inherited ones. The name has
        // to be set after this, or the copy would overwrite it.
        effect = *find(*like);
    }
    effect.name = line.words()[1];
    if (find(effect.name) != earlier.end()) line.fail("there already is an effect \"" + effect.name + "\"");
    effect.levelDb = line.takeNumber("level", effect.levelDb, -60, 0);
    effect.loopSeconds = line.takeNumber("loop", effect.loopSeconds, 0.01, kLongestSeconds);
    // Adds to the inherited value, where level and loop replace it: 3 from the other effect and 2
    // here make 5.
    effect.transpose += line.takeNumber("transpose", 0, -2 * kOctave, 2 * kOctave);
    return effect;
}

}  // namespace

double keyToHz(double key) {
    // Twelve keys up double the frequency: key 81 gives 440 * 2 = 880 Hz.
    return kConcertPitchHz * std::exp2((key - kConcertPitchKey) / kOctave);
}

double hzToKey(double hz) {
    return kConcertPitchKey + kOctave * std::log2(hz / kConcertPitchHz);
}

std::vector<Effect> readEffects(const std::string& file, const std::string& text) {
    std::vector<Effect> effects;
    std::vector<Statement> headings;
    for (Statement& line : readStatements(file, text)) {
        if (line.words()[0] == "effect") {
            effects.push_back(readHeading(line, effects));
            // Kept at the same index as its effect, because a lack of layers shows only after the
            // whole text is read, and the error should still point at the heading.
            headings.push_back(line);
        } else if (effects.empty()) {
            line.fail("expected \"effect NAME\" first");
        } else {
            effects.back().layers.push_back(readLayer(line));
        }
        line.finish();
    }
    for (size_t i = 0; i < effects.size(); ++i) {
        // An effect made with "like" passes without layers of its own, as it has inherited some.
        if (effects[i].layers.empty()) headings[i].fail("this effect has no layers");
    }
    return effects;
}

}  // namespace bake
