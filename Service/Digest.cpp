/*
 * Turns bytes into lowercase hexadecimal text, either as they are or as their SHA-256 digest.
 */
#include "Digest.h"

#include <sha2.h>

#include <array>
#include <cstdint>

namespace service {

std::string toHex(std::string_view bytes) {
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string text;
    // Unsigned, since a negative value would spoil the index: 0xAF is 175, which gives 10 and 15,
    // so "af".
    for (const unsigned char byte : bytes) {
        text += kDigits[byte / kDigits.size()];
        text += kDigits[byte % kDigits.size()];
    }
    return text;
}

std::string sha256(std::string_view bytes) {
    std::array<char, SHA256_DIGEST_STRING_LENGTH> text{};
    return SHA256Data(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), text.data());
}

}  // namespace service
