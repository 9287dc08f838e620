/*
 * Draws batches of textured quads with the fixed-function pipeline of OpenGL ES 1.1. The
 * constructor only fills an index table and makes no GL calls. Each frame starts with beginFrame,
 * which restores the state and projection that drawQuads relies on and records the window size
 * that readPixels uses later.
 */
#include "Graphics/GlesDevice.h"

#include <GLES/gl.h>

#include <algorithm>
#include <string_view>

namespace engine {
namespace {

// Two triangles that share the edge between corners 1 and 2, both anticlockwise given the corner
// order of Quad.
constexpr int kQuadIndices[] = {0, 1, 2, 2, 1, 3};
constexpr int kIndicesPerQuad = std::size(kQuadIndices);
constexpr int kCornersPerQuad = 4;

/// The limited forms are enough, since no texture repeats or has mipmaps.
constexpr std::string_view kAnySizeExtensions[] = {"GL_OES_texture_npot", "GL_ARB_texture_non_power_of_two",
                                                   "GL_APPLE_texture_2D_limited_npot", "GL_IMG_texture_npot"};

GLenum getPixelType(PixelFormat format) {
    return format == PixelFormat::RGBA4444 ? GL_UNSIGNED_SHORT_4_4_4_4 : GL_UNSIGNED_BYTE;
}

void bindForUpload(TextureId texture, PixelFormat format) {
    glBindTexture(GL_TEXTURE_2D, texture);
    // Rows are tightly packed, whereas GL by default expects each to start at a multiple of 4
    // bytes. A row of three RGBA4444 pixels has 6 bytes and would be read as 8, skewing the
    // picture.
    glPixelStorei(GL_UNPACK_ALIGNMENT, bytesPerPixel(format));
}

void setBlend(Blend blend) {
    switch (blend) {
        // The source factor is one, not the source alpha, because the colours are already
        // multiplied by their alpha.
        case Blend::Normal: return glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        case Blend::Additive: return glBlendFunc(GL_ONE, GL_ONE);
        // Source times destination is added to destination times source, which gives twice the
        // product.
        case Blend::Multiply2x: return glBlendFunc(GL_DST_COLOR, GL_SRC_COLOR);
    }
}

}  // namespace

GlesDevice::GlesDevice() {
    indices_.reserve(std::size_t{kMaxQuadsPerDraw} * kIndicesPerQuad);
    for (int quad = 0; quad < kMaxQuadsPerDraw; ++quad) {
        // Quad 1 gets 4, 5, 6, 6, 5, 7. The last quad, 16383, ends at index 65535, the largest
        // that 16 bits hold, so raising kMaxQuadsPerDraw would make the cast wrap.
        for (const int corner : kQuadIndices)
            indices_.push_back(static_cast<std::uint16_t>(quad * kCornersPerQuad + corner));
    }
}

void GlesDevice::resetState() {
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glEnableClientState(GL_COLOR_ARRAY);
    // Multiplies the texture by the vertex colour, so that a quad's colour tints and fades its
    // picture.
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    glClearColor(0, 0, 0, 1);
}

bool GlesDevice::acceptsAnyTextureSize() const {
    const auto* text = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    // A null from GL counts as no extensions; a string_view must not be made from a null pointer.
    const std::string_view extensions = text ? text : "";
    return std::ranges::any_of(kAnySizeExtensions, [&](auto name) { return extensions.find(name) != extensions.npos; });
}

TextureId GlesDevice::createTexture(int width, int height, PixelFormat format, ByteView pixels) {
    // An error left by someone else must not be taken for this upload's.
    glGetError();
    GLuint texture = kNoTexture;
    glGenTextures(1, &texture);
    bindForUpload(texture, format);
    // The default minifying filter needs mipmaps, and without them the texture would count as
    // incomplete and not be drawn.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // The limited forms of the any-size extensions allow only clamping for sides that are not
    // powers of two.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, getPixelType(format), pixels.data());
    if (glGetError() == GL_NO_ERROR) return texture;
    destroyTexture(texture);
    return kNoTexture;
}

void GlesDevice::updateTexture(TextureId texture, const Rect& area, PixelFormat format, ByteView pixels) {
    bindForUpload(texture, format);
    glTexSubImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(area.x), static_cast<GLint>(area.y),
                    static_cast<GLsizei>(area.width), static_cast<GLsizei>(area.height), GL_RGBA, getPixelType(format),
                    pixels.data());
}

void GlesDevice::destroyTexture(TextureId texture) {
    glDeleteTextures(1, &texture);
}

void GlesDevice::beginFrame(Size window) {
    window_ = window;
    // The host shares the context, and may have used it to present the last frame.
    resetState();
    glViewport(0, 0, static_cast<GLsizei>(window.width), static_cast<GLsizei>(window.height));
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // One unit is one window pixel, with the origin at the lower left and y pointing up.
    glOrthof(0, window.width, 0, window.height, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glClear(GL_COLOR_BUFFER_BIT);
}

void GlesDevice::drawQuads(std::span<const Quad> quads, TextureId texture, Blend blend) {
    if (texture == kNoTexture) {
        glDisable(GL_TEXTURE_2D);
    } else {
        glEnable(GL_TEXTURE_2D);
        glBindTexture(GL_TEXTURE_2D, texture);
    }
    setBlend(blend);
    // The span must not be empty, since its first vertex is the base for all three arrays. The
    // arrays point straight into the caller's memory, which GL reads during glDrawElements.
    const Vertex& first = quads.front().corners[0];
    glVertexPointer(2, GL_FLOAT, sizeof(Vertex), &first.position);
    glTexCoordPointer(2, GL_FLOAT, sizeof(Vertex), &first.texture);
    glColorPointer(4, GL_UNSIGNED_BYTE, sizeof(Vertex), &first.colour);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(quads.size()) * kIndicesPerQuad, GL_UNSIGNED_SHORT,
                   indices_.data());
}

Image GlesDevice::readPixels() {
    Image image = Image::blank(static_cast<int>(window_.width), static_cast<int>(window_.height));
    glPixelStorei(GL_PACK_ALIGNMENT, Image::kChannels);
    glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());

    // OpenGL gives the lowest row first.
    const auto row = [&](int y) { return image.pixels.begin() + std::ptrdiff_t{y} * image.width * Image::kChannels; };
    // Swaps rows from the outside in: with height 5, rows 0 and 4, then 1 and 3, while the middle
    // row stays.
    for (int y = 0; y < image.height / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(image.height - 1 - y));
    // Blending leaves varying alpha in the frame, which would make the saved picture partly
    // transparent.
    for (std::size_t alpha = 3; alpha < image.pixels.size(); alpha += Image::kChannels) image.pixels[alpha] = 255;
    return image;
}

}  // namespace engine
