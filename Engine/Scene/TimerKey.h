#pragma once

#include <array>
#include <cstddef>
#include <cstring>

namespace engine {

/// Tells timers apart by the member function they call, whatever its class.
class TimerKey {
public:
    template <class MemberFunction>
    explicit TimerKey(MemberFunction callback) {
        static_assert(sizeof callback <= sizeof bytes_);
        std::memcpy(bytes_.data(), &callback, sizeof callback);
    }

    bool operator==(const TimerKey&) const = default;

private:
    std::array<std::byte, 2 * sizeof(void*)> bytes_{};
};

}  // namespace engine
