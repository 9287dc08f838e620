/*
 * Makes an OpenGL ES context that draws to an in-memory surface on EGL's surfaceless platform. The
 * constructor starts the display and leaves the rest to recreate(), which first clears away the
 * old pair, then makes a surface and a context from one configuration and makes them current. A
 * step that fails throws with EGL's error code.
 */
#include "Common/OffscreenContext.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <iterator>
#include <stdexcept>
#include <string>

namespace tools {
namespace {

// clang-format off
constexpr EGLint kConfigAttributes[] = {
    EGL_SURFACE_TYPE, EGL_PBUFFER_BIT,
    EGL_RENDERABLE_TYPE, EGL_OPENGL_ES_BIT,
    EGL_RED_SIZE, 8,
    EGL_GREEN_SIZE, 8,
    EGL_BLUE_SIZE, 8,
    EGL_NONE,
};
// clang-format on
constexpr EGLint kContextAttributes[] = {EGL_CONTEXT_CLIENT_VERSION, 1, EGL_NONE};

void require(bool succeeded, const char* step) {
    if (succeeded) return;
    throw std::runtime_error(std::string("no off-screen OpenGL ES context: cannot ") + step + " (EGL error " +
                             std::to_string(eglGetError()) + ")");
}

/// The configurations with the most bits come first, and screenshots want exactly eight a channel.
EGLConfig chooseConfig(EGLDisplay display) {
    EGLConfig configs[128];
    EGLint count = 0;
    // The sizes asked for are minimums, and EGL sorts deeper colours first, so a format with 10
    // bits of red can precede one with 8. If none has exactly 8, the first is used.
    eglChooseConfig(display, kConfigAttributes, configs, std::size(configs), &count);
    require(count > 0, "find a pixel format");
    for (int i = 0; i < count; ++i) {
        EGLint redBits = 0;
        eglGetConfigAttrib(display, configs[i], EGL_RED_SIZE, &redBits);
        if (redBits == 8) return configs[i];
    }
    return configs[0];
}

}  // namespace

OffscreenContext::OffscreenContext(int width, int height) : width_(width), height_(height) {
    // The display is never terminated: the whole process shares it, and starting the driver again is slow.
    display_ = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    // Starting a display that is already started just succeeds, so several contexts in turn can
    // pass through here.
    require(display_ != EGL_NO_DISPLAY && eglInitialize(display_, nullptr, nullptr), "start EGL");
    recreate();
}

void OffscreenContext::destroy() {
    // EGL puts off destroying a context while it is current, so it is released first.
    if (context_ && eglGetCurrentContext() == context_) {
        eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    }
    if (context_) eglDestroyContext(display_, context_);
    if (surface_) eglDestroySurface(display_, surface_);
    // With the handles cleared, a second call does nothing, as when the destructor follows
    // destroy().
    context_ = surface_ = nullptr;
}

void OffscreenContext::recreate() {
    destroy();
    eglBindAPI(EGL_OPENGL_ES_API);
    const EGLConfig config = chooseConfig(display_);
    const EGLint size[] = {EGL_WIDTH, width_, EGL_HEIGHT, height_, EGL_NONE};
    surface_ = eglCreatePbufferSurface(display_, config, size);
    require(surface_ != EGL_NO_SURFACE, "make a surface");
    context_ = eglCreateContext(display_, config, EGL_NO_CONTEXT, kContextAttributes);
    require(context_ != EGL_NO_CONTEXT && eglMakeCurrent(display_, surface_, surface_, context_), "make a context");
}

}  // namespace tools
