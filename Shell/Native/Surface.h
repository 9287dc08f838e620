#pragma once

#include <GLES/gl.h>
#include <GLES/glext.h>
#include <SDL.h>

namespace shell {

/// What the game draws on, which keeps its size whatever becomes of the window. While the two sizes agree the game
/// draws straight into the window; otherwise into a texture that is then shown as large as fits.
class Surface {
public:
    /// The window's GL context is current, and takes the surface's GL objects with it when it goes.
    Surface(SDL_Window* window, SDL_Point size);

    void beginFrame();
    void endFrame();

    /// From the window's coordinates to the surface's pixels, both from the top left.
    SDL_Point fromWindow(SDL_FPoint point) const;

private:
    /// Where the surface shows inside an area of this size.
    SDL_Rect fitInto(SDL_Point area) const;
    void makeTexture();
    void showTexture() const;

    SDL_Window* window_;
    SDL_Point size_;
    SDL_Point windowPixels_{};
    bool canScale_;
    bool scaling_ = false;
    GLuint texture_ = 0;
    GLuint framebuffer_ = 0;

    PFNGLBINDFRAMEBUFFEROESPROC bindFramebuffer_;
    PFNGLDRAWTEXIOESPROC drawTexture_;
};

}  // namespace shell
