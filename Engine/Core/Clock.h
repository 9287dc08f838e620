// The clock and calendar. Nothing in the game asks the system for the time directly.
#pragma once

#include <cstdint>

namespace engine {

/// Every frame takes this long, however long it really took.
inline constexpr float kFrameSeconds = 1.0f / 60;

class Clock {
public:
    virtual ~Clock() = default;

    /// Seconds since 1970 began in UTC.
    virtual double now() const = 0;
    /// The director calls this at the start of each frame.
    virtual void onFrame() {}
};

class SystemClock : public Clock {
public:
    double now() const override;
};

/// Time that passes only with the frames, so that a run can be repeated.
class VirtualClock : public Clock {
public:
    explicit VirtualClock(double start) : start_(start) {}

    double now() const override { return start_ + static_cast<double>(frames_) / 60; }
    void onFrame() override { ++frames_; }
    void skip(double seconds) { start_ += seconds; }

private:
    double start_;
    std::int64_t frames_ = 0;
};

/// Seconds since 1970 on the platform's clock.
double currentTime();
/// The same in whole seconds, for seeds and calendars.
std::int64_t currentSeconds();

}  // namespace engine
