// Which file holds which tuning value, and how its text is read.
#pragma once

#include <span>
#include <variant>

#include "Play/PlayManager/Tuning.h"

namespace nubbo {

struct TuningKey {
    /// For a float. An int is always read as a whole number.
    enum class Conversion {
        Plain,
        /// From design pixels to window pixels.
        Scaled,
        Whole,
    };

    const char* name;
    std::variant<int Tuning::*, float Tuning::*> member;
    Conversion conversion = Conversion::Plain;
};

struct TuningFile {
    const char* path;
    std::span<const TuningKey> keys;
};

/// In the order they are read.
std::span<const TuningFile> getTuningFiles();

}  // namespace nubbo
