#pragma once

#include <cstddef>
#include <vector>

namespace bake {

constexpr int kSampleRate = 44100;

/// Sound at `kSampleRate`, from -1 to 1, with the channels of a frame side by side.
struct Samples {
    int channels = 1;
    std::vector<float> values;

    size_t frames() const { return values.size() / channels; }
    float peak() const;
    /// The root mean square of the loudest tenth of a second, which is about how loud a short sound seems.
    float loudness() const;

    void amplify(float factor);
    /// Adds sound of as many channels from a frame on, growing to hold it.
    void mix(const Samples& other, size_t startFrame = 0);
    /// Cuts to a length and adds what was cut off to the start, so that the end runs on into the beginning.
    void wrapAround(size_t loopFrames);
    /// Drops the end that is too quiet to hear, and fades out what is left.
    void trimTail();
    /// Amplifies to a loudness, or as near to it as the peak allows. Both are in decibels below full scale.
    void setLevel(double loudnessDb, double highestPeakDb);
};

size_t framesIn(double seconds);
float fromDecibels(double decibels);

}  // namespace bake
