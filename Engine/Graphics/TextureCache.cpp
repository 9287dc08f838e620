#include "Graphics/TextureCache.h"

#include "Core/Platform.h"
#include "Core/Report.h"
#include "Graphics/ImageLoader.h"

namespace engine {
namespace {

using Decoder = std::optional<Image> (*)(ByteView);

/// With nothing to draw on, a picture's size is all that matters.
Decoder chooseDecoder() {
    return platform().graphics ? Image::decode : Image::decodeHeader;
}

std::optional<Image> decodeIfPresent(const std::optional<Bytes>& bytes, Decoder decode = chooseDecoder()) {
    return bytes ? decode(*bytes) : std::nullopt;
}

Texture::Source fileSource(std::string_view path) {
    return [file = fullPath(path)] { return decodeIfPresent(readFile(file)); };
}

}  // namespace

TextureCache::TextureCache() = default;
TextureCache::~TextureCache() = default;

TextureCache& TextureCache::get() {
    static TextureCache cache;
    return cache;
}

Ref<Texture> TextureCache::load(std::string_view path, std::optional<PixelFormat> format) {
    if (Texture* texture = find(path)) return texture;
    const Texture::Source source = fileSource(path);
    return add(path, source(), format, source);
}

void TextureCache::loadAsync(std::string_view path, std::optional<PixelFormat> format, Callback callback) {
    if (const Ref<Texture> texture = find(path)) {
        if (callback) callback(texture.get());
        return;
    }
    if (!loader_) loader_ = std::make_unique<ImageLoader>();
    loader_->request(
        [file = fullPath(path), decode = chooseDecoder()] { return decodeIfPresent(readFile(file), decode); },
        [this, key = std::string(path), format = format.value_or(defaultFormat_),
         callback = std::move(callback)](const std::optional<Image>& image) {
            Ref<Texture> texture = find(key);
            if (!texture) texture = add(key, image, format, fileSource(key));
            if (callback) callback(texture.get());
        });
}

Ref<Texture> TextureCache::addFromBytes(std::string_view key, Bytes bytes, std::optional<PixelFormat> format) {
    Texture::Source source = [bytes = std::move(bytes)] { return chooseDecoder()(bytes); };
    const auto image = source();
    return add(key, image, format, std::move(source));
}

Ref<Texture> TextureCache::addFromArchive(std::string_view key, ByteView bytes, std::optional<PixelFormat> format) {
    return add(key, chooseDecoder()(bytes), format, [this, entry = std::string(key)] {
        return archiveReader_ ? decodeIfPresent(archiveReader_(entry)) : std::nullopt;
    });
}

Ref<Texture> TextureCache::add(std::string_view key, const std::optional<Image>& image,
                               std::optional<PixelFormat> format, Texture::Source source) {
    if (!image) {
        reportMissing("image", key);
        return nullptr;
    }
    return textures_[fullPath(key)] =
               make<Texture>(std::string(key), *image, format.value_or(defaultFormat_), std::move(source));
}

Texture* TextureCache::find(std::string_view key) const {
    const auto found = textures_.find(fullPath(key));
    return found == textures_.end() ? nullptr : found->second.get();
}

void TextureCache::deliverFinishedLoads() {
    // A callback may ask for more, or shut the cache down.
    while (loader_) {
        const auto deliver = loader_->takeDelivery();
        if (!deliver) return loader_->admitRequests();
        deliver();
    }
}

void TextureCache::reloadAll() {
    Texture::rebuildAll();
}

void TextureCache::remove(std::string_view key) {
    textures_.erase(fullPath(key));
}

void TextureCache::removeUnused() {
    std::erase_if(textures_, [](const auto& entry) { return entry.second->getOwnerCount() == 1; });
}

void TextureCache::removeAll() {
    textures_.clear();
}

void TextureCache::shutDown() {
    loader_.reset();
    removeAll();
    archiveReader_ = nullptr;
    defaultFormat_ = PixelFormat::RGBA8888;
}

}  // namespace engine
