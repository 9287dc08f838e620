/*
 * Reads integers, buffers and strings from the front of a byte view, shortening the view as it
 * goes. Every read goes through take, which asks expect whether enough bytes remain. Once set, the
 * damage mark stays, so callers may read several values and check once.
 */
#include "Play/PlayManager/Map/MapBytes.h"

#include <strings.h>

namespace nubbo {

bool MapBytes::expect(std::int64_t count, std::size_t recordSize) {
    // Dividing avoids an overflow that multiplying could cause: with 10 bytes left and records of
    // 4, at most 2 fit.
    if (count > static_cast<std::int64_t>(rest_.size() / recordSize)) damaged_ = true;
    return !damaged_;
}

ByteView MapBytes::take(std::int64_t size) {
    // A negative length would pass the comparison in expect, so it is caught here.
    if (size < 0) damaged_ = true;
    if (!expect(size, 1)) return {};
    const ByteView taken = rest_.first(static_cast<std::size_t>(size));
    rest_ = rest_.subspan(taken.size());
    return taken;
}

int MapBytes::readInteger() {
    std::uint32_t value = 0;
    for (const std::uint8_t byte : take(kIntegerSize)) value = value << 8 | byte;
    return static_cast<std::int32_t>(value);
}

ByteView MapBytes::readByteBuffer() {
    return take(readInteger());
}

std::string MapBytes::readUTF8String() {
    const std::string_view text = asText(readByteBuffer());
    return std::string(text.substr(0, text.find('\0')));
}

bool MapBytes::readKey(const char* key) {
    return strcasecmp(readUTF8String().c_str(), key) == 0;
}

int MapBytes::readUTF8KeyInt(const char* key) {
    const bool matches = readKey(key);
    // The value is read even under a wrong key, which keeps the position in step for the next
    // pair.
    const int value = readInteger();
    return matches ? value : 0;
}

std::string MapBytes::readUTF8KeyString(const char* key) {
    const bool matches = readKey(key);
    const std::string value = readUTF8String();
    return matches ? value : std::string();
}

}  // namespace nubbo
