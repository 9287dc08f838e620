#pragma once

#include <algorithm>

#include "App/Prelude.h"
#include "Files/Files.h"

namespace nubbo {

/// Room for bytes, of which the first getUsedLength() are valid.
class ByteBuffer {
public:
    explicit ByteBuffer(size_t capacity) : buffer_(capacity) {}

    std::uint8_t* getBuffer() { return buffer_.data(); }
    size_t getCapacity() const { return buffer_.size(); }
    size_t getUsedLength() const { return length_; }
    ByteView getUsedBytes() const { return {buffer_.data(), length_}; }

    void setWriteIndex(size_t length) { length_ = std::min(length, buffer_.size()); }
    /// Changes the capacity, but never to less than the valid bytes take.
    void setBuffer(size_t capacity) { buffer_.resize(std::max(capacity, length_)); }

private:
    Bytes buffer_;
    size_t length_ = 0;
};

}  // namespace nubbo
