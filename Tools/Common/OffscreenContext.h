#pragma once

namespace tools {

/// A real OpenGL ES 1.1 context that needs no display, current on the thread that made it.
class OffscreenContext {
public:
    /// Throws std::runtime_error when the system cannot give one.
    OffscreenContext(int width, int height);
    OffscreenContext(const OffscreenContext&) = delete;
    OffscreenContext& operator=(const OffscreenContext&) = delete;
    ~OffscreenContext() { destroy(); }

    /// Loses the context with all its textures, as a phone does when the game goes to the background.
    void destroy();
    /// Makes a new context, in place of the present one if there is one.
    void recreate();

private:
    int width_;
    int height_;
    // EGL's handles, whose header would bring in the window system's macros.
    void* display_ = nullptr;
    void* surface_ = nullptr;
    void* context_ = nullptr;
};

}  // namespace tools
