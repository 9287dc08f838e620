#pragma once

#include <string>
#include <string_view>

namespace engine {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

/// Each byte that does not begin a well-formed character becomes kReplacementCharacter.
std::u32string decodeUtf8(std::string_view text);

}  // namespace engine
