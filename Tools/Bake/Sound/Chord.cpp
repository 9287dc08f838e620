/*
 * Splits a chord name into a root and intervals above it, and turns those into keys within reach
 * of a base key.
 */
#include "Sound/Chord.h"

#include "Sound/Statement.h"

namespace bake {
namespace {

const std::map<std::string, std::vector<int>> kIntervals = {
    {"", {0, 4, 7}}, {"m", {0, 3, 7}}, {"7", {0, 4, 7, 10}}, {"m7", {0, 3, 7, 10}}, {"dim", {0, 3, 6}}};

int firstKeyFrom(int baseKey, int semitonesAboveC) {
    // The second modulo mends a negative remainder: G (7) from key 60 gives -53 % 12 = -5, then 7,
    // hence key 67.
    return baseKey + ((semitonesAboveC - baseKey) % kOctave + kOctave) % kOctave;
}

}  // namespace

std::optional<Chord> Chord::named(std::string name) {
    const auto root = takeNoteName(name);
    const auto kind = kIntervals.find(name);
    if (!root || kind == kIntervals.end()) return std::nullopt;
    Chord chord;
    chord.root_ = *root;
    chord.intervals_ = kind->second;
    return chord;
}

std::optional<int> Chord::degree(char digit, int baseKey) const {
    const int root = firstKeyFrom(baseKey, root_);
    switch (digit) {
        case '1': return root;
        case '3': return root + intervals_[1];
        case '5': return root + intervals_[2];
        case '8': return root + kOctave;
        default: return std::nullopt;
    }
}

std::vector<int> Chord::voiced(int baseKey) const {
    std::vector<int> keys;
    // Folding each note by itself can put the root on top: F major from key 60 gives 65, 69, 60.
    for (int interval : intervals_) keys.push_back(firstKeyFrom(baseKey, root_ + interval));
    return keys;
}

}  // namespace bake
