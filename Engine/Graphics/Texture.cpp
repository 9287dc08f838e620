/*
 * Prepared pixels go to the graphics device, and each texture keeps the id it got together with
 * the device that gave it. Both constructors end in upload, which rebuildAll calls again with
 * pixels from the texture's source. A texture joins a linked list on construction and leaves it on
 * destruction; the static functions that walk this list take no lock, so textures must be made and
 * destroyed on one thread.
 */
#include "Graphics/Texture.h"

#include "Core/Platform.h"
#include "Core/Report.h"
#include "Graphics/GraphicsDevice.h"
#include "Graphics/PixelPacking.h"

namespace engine {
namespace {

Size getSizeOf(const Image& image) {
    return {static_cast<float>(image.width), static_cast<float>(image.height)};
}

}  // namespace

Texture::Texture(std::string name, const Image& image, PixelFormat format, Source source)
    : Texture(std::move(name), TexturePixels::prepare(image, format, needsPadding()), std::move(source)) {}

Texture::Texture(std::string name, TexturePixels pixels, Source source)
    : name_(std::move(name)),
      size_{static_cast<float>(pixels.imageWidth), static_cast<float>(pixels.imageHeight)},
      format_(pixels.format),
      source_(std::move(source)),
      older_(newest_) {
    if (older_) older_->newer_ = this;
    newest_ = this;
    upload(std::move(pixels));
}

Texture::~Texture() {
    unload();
    if (older_) older_->newer_ = newer_;
    (newer_ ? newer_->older_ : newest_) = older_;
}

Ref<Texture> Texture::fromImage(std::string name, Image image, PixelFormat format) {
    return make<Texture>(std::move(name), image, format, [image] { return image; });
}

void Texture::update(int x, int y, const Image& patch) {
    // An id given by another device means nothing to this one; rebuildAll brings the changed
    // picture from the source instead.
    if (id_ == kNoTexture || device_ != platform().graphics) return;
    const Size size = getSizeOf(patch);
    device_->updateTexture(id_, {static_cast<float>(x), static_cast<float>(y), size.width, size.height}, format_,
                           packPixels(patch, patch.width, patch.height, format_));
}

void Texture::rebuildAll() {
    // All old names go first: a new context hands the same ones out again.
    for (Texture* texture = newest_; texture; texture = texture->older_) texture->unload();
    for (Texture* texture = newest_; texture; texture = texture->older_) {
        if (auto image = texture->source_()) {
            texture->upload(TexturePixels::prepare(std::move(*image), texture->format_, needsPadding()));
        } else {
            // The texture lives on without an id, and Renderer skips its batches.
            reportMissing("image", texture->name_);
        }
    }
}

std::size_t Texture::getTotalBytes() {
    std::size_t total = 0;
    for (const Texture* texture = newest_; texture; texture = texture->older_) total += texture->bytes_;
    return total;
}

void Texture::forEachLiving(const std::function<void(const Texture&)>& visit) {
    // The link is read after `visit` returns, so `visit` must not destroy the texture it is given.
    for (const Texture* texture = newest_; texture; texture = texture->older_) visit(*texture);
}

bool Texture::needsPadding() {
    const GraphicsDevice* device = platform().graphics;
    return device && !device->acceptsAnyTextureSize();
}

void Texture::upload(TexturePixels pixels) {
    device_ = platform().graphics;
    const bool padded = needsPadding();
    const int width = padded ? toPowerOfTwo(pixels.imageWidth) : pixels.imageWidth;
    const int height = padded ? toPowerOfTwo(pixels.imageHeight) : pixels.imageHeight;
    // The pixels may have been prepared for another device: 300 by 200 without padding, where
    // powers of two are needed, differs from the expected 512 by 256 and is decoded again. If the
    // source fails, the size is still set and the empty bytes lead to the report below.
    if (pixels.width != width || pixels.height != height) {
        auto image = source_();
        pixels = image ? TexturePixels::prepare(std::move(*image), format_, padded) : TexturePixels{};
        pixels.width = width;
        pixels.height = height;
    }
    // Divides by the padded size, so a picture 300 wide in a texture 512 wide ends at 300/512.
    texelSize_ = {1 / static_cast<float>(pixels.width), 1 / static_cast<float>(pixels.height)};
    bytes_ = static_cast<std::size_t>(pixels.width * pixels.height * bytesPerPixel(format_));
    if (!device_) return;

    if (!pixels.bytes.empty()) id_ = device_->createTexture(pixels.width, pixels.height, format_, pixels.bytes);
    if (id_ == kNoTexture) reportMissing("texture", name_);
}

void Texture::unload() {
    // Ids of a replaced device are forgotten, not destroyed, since the same number may name
    // another texture on the new one.
    if (id_ != kNoTexture && device_ == platform().graphics) device_->destroyTexture(id_);
    id_ = kNoTexture;
    bytes_ = 0;
}

}  // namespace engine
