/*
 * Measures and reshapes interleaved samples in place. Lengths given in frames are multiplied by
 * the channel count before they index the values.
 */
#include "Sound/Samples.h"

#include <algorithm>
#include <cmath>

namespace bake {
namespace {

constexpr double kLoudnessWindowSeconds = 0.1;
constexpr double kInaudibleBelowPeakDb = -48;
constexpr double kFadeOutSeconds = 0.005;

}  // namespace

size_t framesIn(double seconds) {
    return static_cast<size_t>(std::llround(seconds * kSampleRate));
}

float fromDecibels(double decibels) {
    return static_cast<float>(std::pow(10.0, decibels / 20));
}

float Samples::peak() const {
    float highest = 0;
    for (float value : values) highest = std::max(highest, std::abs(value));
    return highest;
}

float Samples::loudness() const {
    const size_t window = framesIn(kLoudnessWindowSeconds) * channels;
    double energy = 0;
    double highest = 0;
    for (size_t i = 0; i < values.size(); ++i) {
        // A running sum: each new value enters and the one that falls out of the window leaves, so
        // the cost does not grow with the window.
        energy += values[i] * values[i];
        if (i >= window) energy -= values[i - window] * values[i - window];
        highest = std::max(highest, energy);
    }
    // Divides by the full window even for a shorter sound: a steady 0.5 lasting half the window
    // measures about 0.35.
    return static_cast<float>(std::sqrt(highest / window));
}

void Samples::amplify(float factor) {
    for (float& value : values) value *= factor;
}

void Samples::mix(const Samples& other, size_t startFrame) {
    const size_t start = startFrame * channels;
    values.resize(std::max(values.size(), start + other.values.size()));
    for (size_t i = 0; i < other.values.size(); ++i) values[start + i] += other.values[i];
}

void Samples::wrapAround(size_t loopFrames) {
    const size_t size = loopFrames * channels;
    // The remainder folds a tail longer than the loop as often as needed: with 10 values, number
    // 23 lands on 3. A sound shorter than the loop is padded with silence.
    for (size_t i = size; i < values.size(); ++i) values[i % size] += values[i];
    values.resize(size);
}

void Samples::trimTail() {
    const float inaudible = peak() * fromDecibels(kInaudibleBelowPeakDb);
    const auto last = std::find_if(values.rbegin(), values.rend(), [&](float v) { return std::abs(v) > inaudible; });
    // Rounds down to whole frames, so 7 stereo values become 6.
    values.resize((values.rend() - last) / channels * channels);

    const size_t fade = std::min(values.size(), framesIn(kFadeOutSeconds) * channels);
    // Counts back from the end, so the very last value becomes 0.
    for (size_t i = 0; i < fade; ++i) values[values.size() - 1 - i] *= static_cast<float>(i) / fade;
}

void Samples::setLevel(double loudnessDb, double highestPeakDb) {
    // Silence is skipped, as it would divide by zero. The smaller gain wins: if loudness asks for
    // 2 and the peak allows 0.75, the factor is 0.75.
    if (peak() > 0) amplify(std::min(fromDecibels(loudnessDb) / loudness(), fromDecibels(highestPeakDb) / peak()));
}

}  // namespace bake
