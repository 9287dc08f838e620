/*
 * Lets the game draw at one fixed size in a window of any size. beginFrame compares the two sizes
 * and, where they differ, turns drawing to a texture; endFrame draws that texture centred in the
 * window and swaps. Both rely on the same scaling_, so they must come in pairs around the game's
 * drawing. fitInto gives the place of the picture both for showing it and for turning pointer
 * positions back into surface pixels.
 */
#include "Surface.h"

#include <algorithm>
#include <cmath>

namespace shell {
namespace {

template <class Function>
Function extension(const char* name) {
    return reinterpret_cast<Function>(SDL_GL_GetProcAddress(name));
}

/// Binds a texture for plain copying, and afterwards puts back the state that the game's renderer believes in.
class BorrowedState {
public:
    explicit BorrowedState(GLuint texture) {
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &texture_);
        glGetTexEnviv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, &textureMode_);
        glBindTexture(GL_TEXTURE_2D, texture);
        glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
        glEnable(GL_TEXTURE_2D);
        glDisable(GL_BLEND);
    }
    BorrowedState(const BorrowedState&) = delete;
    BorrowedState& operator=(const BorrowedState&) = delete;
    ~BorrowedState() {
        glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(texture_));
        glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, textureMode_);
        // The constructor turned texturing on and blending off, so only a state that was the
        // opposite before has to be put back.
        if (!textured_) glDisable(GL_TEXTURE_2D);
        if (blended_) glEnable(GL_BLEND);
    }

private:
    GLint texture_ = 0;
    GLint textureMode_ = GL_MODULATE;
    // These two are read before the constructor's body runs, and so hold the state from before its
    // own changes.
    bool textured_ = glIsEnabled(GL_TEXTURE_2D);
    bool blended_ = glIsEnabled(GL_BLEND);
};

}  // namespace

Surface::Surface(SDL_Window* window, SDL_Point size)
    : window_(window),
      size_(size),
      canScale_(SDL_GL_ExtensionSupported("GL_OES_framebuffer_object") &&
                SDL_GL_ExtensionSupported("GL_OES_draw_texture")),
      bindFramebuffer_(extension<PFNGLBINDFRAMEBUFFEROESPROC>("glBindFramebufferOES")),
      drawTexture_(extension<PFNGLDRAWTEXIOESPROC>("glDrawTexiOES")) {
    if (canScale_) return;
    // Unscaled, the window can only be as large as the surface, which a full-screen window was not.
    SDL_SetWindowFullscreen(window_, 0);
    SDL_SetWindowResizable(window_, SDL_FALSE);
    SDL_SetWindowSize(window_, size.x, size.y);
}

void Surface::beginFrame() {
    SDL_GL_GetDrawableSize(window_, &windowPixels_.x, &windowPixels_.y);
    scaling_ = canScale_ && (windowPixels_.x != size_.x || windowPixels_.y != size_.y);
    if (!scaling_) return;
    // Made on the first frame that needs it, so a window that always matches the surface never
    // pays for a texture.
    if (!texture_) makeTexture();
    bindFramebuffer_(GL_FRAMEBUFFER_OES, framebuffer_);
}

void Surface::endFrame() {
    if (scaling_) showTexture();
    SDL_GL_SwapWindow(window_);
}

SDL_Point Surface::fromWindow(SDL_FPoint point) const {
    SDL_Point area;
    SDL_GetWindowSize(window_, &area.x, &area.y);
    const SDL_Rect shown = fitInto(area);
    // Rounds down, not towards zero, so that a point just left of the picture becomes -1 and not
    // 0. With a surface of 960x640 in a window of 1280x720 the picture is 1080 wide and starts at
    // 100, so x = 640 gives 540 * 960 / 1080 = 480.
    return {static_cast<int>(std::floor((point.x - shown.x) * size_.x / shown.w)),
            static_cast<int>(std::floor((point.y - shown.y) * size_.y / shown.h))};
}

SDL_Rect Surface::fitInto(SDL_Point area) const {
    // The side that would stick out is cut to keep the proportions. At least one pixel remains
    // even in an empty area, because fromWindow divides by the result.
    const int width = std::max(1, std::min(area.x, area.y * size_.x / size_.y));
    const int height = std::max(1, std::min(area.y, area.x * size_.y / size_.x));
    return {(area.x - width) / 2, (area.y - height) / 2, width, height};
}

void Surface::makeTexture() {
    glGenTextures(1, &texture_);
    const BorrowedState borrowed(texture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, size_.x, size_.y, 0, GL_RGB, GL_UNSIGNED_BYTE, nullptr);
    for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER}) {
        glTexParameteri(GL_TEXTURE_2D, filter, GL_LINEAR);
    }
    for (const GLenum wrap : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
        glTexParameteri(GL_TEXTURE_2D, wrap, GL_CLAMP_TO_EDGE);
    }
    const GLint whole[] = {0, 0, size_.x, size_.y};
    // glDrawTexiOES takes its source from this rectangle, which belongs to the texture and so is
    // set only once.
    glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_CROP_RECT_OES, whole);

    extension<PFNGLGENFRAMEBUFFERSOESPROC>("glGenFramebuffersOES")(1, &framebuffer_);
    bindFramebuffer_(GL_FRAMEBUFFER_OES, framebuffer_);
    extension<PFNGLFRAMEBUFFERTEXTURE2DOESPROC>("glFramebufferTexture2DOES")(
        GL_FRAMEBUFFER_OES, GL_COLOR_ATTACHMENT0_OES, GL_TEXTURE_2D, texture_, 0);
}

void Surface::showTexture() const {
    // The window's own framebuffer has to be back before the clear, which would otherwise wipe the
    // picture just drawn.
    bindFramebuffer_(GL_FRAMEBUFFER_OES, 0);
    // The game's own clear colour is black, which suits the bars.
    glClear(GL_COLOR_BUFFER_BIT);
    const BorrowedState borrowed(texture_);
    const SDL_Rect shown = fitInto(windowPixels_);
    drawTexture_(shown.x, shown.y, 0, shown.w, shown.h);
}

}  // namespace shell
