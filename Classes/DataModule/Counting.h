// Arithmetic for the numbers in documents, which a long life or an edited file can push to their limits.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace nubbo {

/// Stops at the largest or smallest int instead of wrapping.
constexpr int clampToInt(std::int64_t number) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(number, Limits::min(), Limits::max()));
}

constexpr int saturatingAdd(int a, int b) {
    return clampToInt(std::int64_t{a} + b);
}

/// Ids, levels and the like are 16-bit in the stored formats.
constexpr int cutTo16Bits(int number) {
    return static_cast<std::int16_t>(number);
}

}  // namespace nubbo
