#pragma once

#include <span>
#include <vector>

#include "Art/Recipe/Expression.h"

namespace bake::art {

/// A value over time: a constant, a formula, keys with easing, or a wave.
class Track {
public:
    /// `rest` is the value that a wave swings about.
    Track(std::span<const std::string> words, FrameRange span, double rest, Place place);

    double numberAt(int frame) const;
    /// For values that cannot be blended, such as names: each holds until the next.
    const std::string& wordAt(int frame) const;
    bool holdsNumbers() const;

private:
    using Ease = double (*)(double);
    enum class Shape { Keys, Wave, Hop };

    struct Key {
        double frame = 0;
        std::string value;
        Ease ease = nullptr;  ///< How the value gets here from the key before.
    };

    void readWave(std::span<const std::string> words);
    void readKeys(std::span<const std::string> words);
    Key readTimedKey(const std::string& word, double length) const;

    FrameRange span_;
    Place place_;
    Shape shape_ = Shape::Keys;
    std::vector<Key> keys_;
    bool hasTimes_ = false;
    double rest_ = 0;
    double amplitude_ = 0;
    double cycles_ = 1;
    double phase_ = 0;
};

}  // namespace bake::art
