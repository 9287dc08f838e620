#pragma once

#include <optional>
#include <string>
#include <vector>

namespace bake {

class Chord {
public:
    /// From a name such as "C", "F#m", "Bb7" or "Bdim".
    static std::optional<Chord> named(std::string name);

    /// The key of the root (1), third, fifth or octave (8), with the root in the octave that starts at `baseKey`.
    std::optional<int> degree(char digit, int baseKey) const;
    /// All its notes, folded into that octave, so that one chord moves to the next by small steps.
    std::vector<int> voiced(int baseKey) const;

private:
    int root_ = 0;
    std::vector<int> intervals_;
};

}  // namespace bake
