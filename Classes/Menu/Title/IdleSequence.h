#pragma once

#include <string>
#include <vector>

namespace nubbo {

/// The order in which the title's face plays its idle animations, round and round:
///
///     {"seq": [{"id": 0, "wait": 2.0}, {"id": 2, "wait": 0.5}]}
///
/// Without entries it repeats a default one.
class IdleSequence {
public:
    /// A file of the package. One that is missing or broken is reported, and changes nothing.
    bool loadAnimSequence(const std::string& path);

    /// Which idle set the current entry plays.
    int getAnimationID() const { return entries_[index_].id; }
    /// The seconds to wait after the current entry; moves on to the next.
    float getAnimationTerm();

private:
    struct Entry {
        int id = 0;
        float wait = 1.5f;
    };

    std::vector<Entry> entries_ = std::vector<Entry>(1);
    std::size_t index_ = 0;
};

}  // namespace nubbo
