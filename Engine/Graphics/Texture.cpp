#include "Graphics/Texture.h"

#include <bit>

#include "Core/Platform.h"
#include "Core/Report.h"
#include "Graphics/GraphicsDevice.h"
#include "Graphics/PixelPacking.h"

namespace engine {
namespace {

Size getSizeOf(const Image& image) {
    return {static_cast<float>(image.width), static_cast<float>(image.height)};
}

int toPowerOfTwo(int side) {
    return static_cast<int>(std::bit_ceil(static_cast<unsigned>(side)));
}

}  // namespace

Texture::Texture(std::string name, const Image& image, PixelFormat format, Source source)
    : name_(std::move(name)), size_(getSizeOf(image)), format_(format), source_(std::move(source)), older_(newest_) {
    if (older_) older_->newer_ = this;
    newest_ = this;
    upload(image);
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
    if (id_ == kNoTexture || device_ != platform().graphics) return;
    const Size size = getSizeOf(patch);
    device_->updateTexture(id_, {static_cast<float>(x), static_cast<float>(y), size.width, size.height}, format_,
                           packPixels(patch, patch.width, patch.height, format_));
}

void Texture::rebuildAll() {
    // All old names go first: a new context hands the same ones out again.
    for (Texture* texture = newest_; texture; texture = texture->older_) texture->unload();
    for (Texture* texture = newest_; texture; texture = texture->older_) {
        if (const auto image = texture->source_()) {
            texture->upload(*image);
        } else {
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
    for (const Texture* texture = newest_; texture; texture = texture->older_) visit(*texture);
}

void Texture::upload(const Image& image) {
    device_ = platform().graphics;
    const bool padded = device_ && !device_->acceptsAnyTextureSize();
    const int width = padded ? toPowerOfTwo(image.width) : image.width;
    const int height = padded ? toPowerOfTwo(image.height) : image.height;
    texelSize_ = {1 / static_cast<float>(width), 1 / static_cast<float>(height)};
    bytes_ = static_cast<std::size_t>(width * height * bytesPerPixel(format_));
    if (!device_) return;

    if (!image.pixels.empty())
        id_ = device_->createTexture(width, height, format_, packPixels(image, width, height, format_));
    if (id_ == kNoTexture) reportMissing("texture", name_);
}

void Texture::unload() {
    if (id_ != kNoTexture && device_ == platform().graphics) device_->destroyTexture(id_);
    id_ = kNoTexture;
    bytes_ = 0;
}

}  // namespace engine
