#pragma once

#include <cstddef>
#include <string>

#include "App/Prelude.h"
#include "Files/Files.h"

namespace nubbo {

/// A read position in one block of a map file. A read that would pass the block's end marks the block as damaged;
/// it and all later reads give 0 or nothing.
class MapBytes {
public:
    static constexpr std::size_t kIntegerSize = 4;

    explicit MapBytes(ByteView bytes) : rest_(bytes) {}

    bool isDamaged() const { return damaged_; }
    /// Whether that many records may still follow; the block is damaged when they cannot.
    bool expect(std::int64_t count, std::size_t recordSize);

    /// 32 bits, the most significant byte first.
    int readInteger();
    /// A length, and that many bytes.
    ByteView readByteBuffer();
    std::string readUTF8String();
    /// A key and a value. The value counts only under the expected key, in any letter case.
    int readUTF8KeyInt(const char* key);
    std::string readUTF8KeyString(const char* key);

private:
    ByteView take(std::int64_t size);
    bool readKey(const char* key);

    ByteView rest_;
    bool damaged_ = false;
};

}  // namespace nubbo
