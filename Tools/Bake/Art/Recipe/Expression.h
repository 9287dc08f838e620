#pragma once

#include <string_view>

#include "Art/Place.h"

namespace bake::art {

/// The frame numbers from `first` to `last`, both included.
struct FrameRange {
    int first = 0;
    int last = 0;

    int count() const { return last - first + 1; }
    bool contains(int frame) const { return frame >= first && frame <= last; }
};

/// One frame among those that a motion spans.
struct Moment {
    int frame = 0;
    FrameRange span;

    /// 0 at the first frame and 1 at the last.
    double progress() const { return span.count() > 1 ? double(frame - span.first) / (span.count() - 1) : 0; }
    /// 0 at the first frame and 1 where a loop shows it again.
    double phase() const { return double(frame - span.first) / span.count(); }
};

/// Works out a number or a formula; see Docs/Art.md for its names and functions.
double evaluate(std::string_view formula, const Place& place, const Moment& moment = {});

/// Whether a word is meant as a number or a formula.
bool isNumeric(std::string_view word);

/// The shortest sensible text of a number.
std::string numberText(double value);

/// Reads "3" or "3..7".
FrameRange parseRange(std::string_view word, const Place& place);

}  // namespace bake::art
