/*
 * Decodes UTF-8 one sequence at a time and puts a replacement character where the bytes are
 * malformed. decodeUtf8 reads the length from the lead byte, and decodeSequence checks and joins
 * the bytes.
 */
#include "Text/Utf8.h"

#include <bit>
#include <cstdint>
#include <optional>

namespace engine {
namespace {

/// The lowest character that needs a sequence of each length.
constexpr char32_t kLowestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};

std::optional<char32_t> decodeSequence(std::string_view text, std::size_t length) {
    if (length < 2 || length > 4 || length > text.size()) return std::nullopt;
    char32_t character = static_cast<std::uint8_t>(text[0]) & (0x7Fu >> length);
    for (const char next : text.substr(1, length - 1)) {
        const auto byte = static_cast<std::uint8_t>(next);
        if ((byte & 0xC0) != 0x80) return std::nullopt;
        character = character << 6 | (byte & 0x3Fu);
    }
    const bool isSurrogate = character >= 0xD800 && character <= 0xDFFF;
    // Refuses overlong forms: C0 80 would give 0, below the 0x80 that two bytes start at.
    if (character < kLowestOfLength[length] || character > 0x10FFFF || isSurrogate) return std::nullopt;
    return character;
}

}  // namespace

std::u32string decodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) {
        const auto lead = static_cast<std::uint8_t>(text[0]);
        // The leading one bits give the length: E2 is 11100010, so 3. ASCII gives 0 and a stray
        // continuation byte 1, both of which decodeSequence declines.
        const auto length = static_cast<std::size_t>(std::countl_one(lead));
        const auto character = decodeSequence(text, length);
        characters += length == 0 ? char32_t{lead} : character.value_or(kReplacementCharacter);
        // After a bad sequence only one byte is dropped, so E2 41 still yields the "A" after the
        // replacement.
        text.remove_prefix(character ? length : 1);
    }
    return characters;
}

}  // namespace engine
