#pragma once

namespace engine {

/// Marks work on another thread whose result a later frame picks up: a transfer, or a picture being decoded.
/// A host on the virtual clock waits for all of it between frames, so results always arrive in the same frame.
/// Make the mark on the drawing thread, move it to the worker, and let it go once the result is published.
class BackgroundWork {
public:
    BackgroundWork();
    BackgroundWork(BackgroundWork&& other) noexcept;
    BackgroundWork& operator=(BackgroundWork&&) = delete;
    ~BackgroundWork() { finish(); }

    /// Ends the work before the mark itself goes.
    void finish();

    /// Returns false when work is still under way after that much real time.
    static bool waitForAll(double timeoutSeconds);

private:
    bool underWay_ = true;
};

}  // namespace engine
