#pragma once

#include "Core/BakeError.h"

namespace bake::art {

/// A line of a source, to blame for a mistake.
struct Place {
    std::string file;
    int line = 0;

    [[noreturn]] void fail(const std::string& message) const { throw BakeError(file, line, message); }
};

}  // namespace bake::art
