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
    if (Texture* texture = findLoaded(path)) return texture;
    return addLoaded(path, fileSource(path)(), format);
}

void TextureCache::loadAsync(std::string_view path, std::optional<PixelFormat> format, Callback callback) {
    if (const Ref<Texture> texture = findLoaded(path)) {
        if (callback) callback(texture.get());
        return;
    }
    if (!loader_) loader_ = std::make_unique<ImageLoader>();
    loader_->request(
        [file = fullPath(path), decode = chooseDecoder()] { return decodeIfPresent(readFile(file), decode); },
        [this, key = std::string(path), format = format.value_or(defaultFormat_),
         callback = std::move(callback)](const std::optional<Image>& image) {
            Ref<Texture> texture = findLoaded(key);
            if (!texture) texture = addLoaded(key, image, format);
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
    // Bytes added under a file's key stand for it from now on.
    fileLoads_.erase(fullPath(key));
    return textures_[fullPath(key)] =
               make<Texture>(std::string(key), *image, format.value_or(defaultFormat_), std::move(source));
}

Ref<Texture> TextureCache::addLoaded(std::string_view path, const std::optional<Image>& image,
                                     std::optional<PixelFormat> format) {
    Ref<Texture> texture = add(path, image, format, fileSource(path));
    if (texture) fileLoads_[fullPath(path)] = texture;
    return texture;
}

Texture* TextureCache::findLoaded(std::string_view path) {
    if (Texture* texture = find(path)) return texture;
    const auto loaded = fileLoads_.find(fullPath(path));
    if (loaded == fileLoads_.end()) return nullptr;
    Texture* texture = loaded->second.get();
    if (texture) {
        textures_[loaded->first] = texture;
    } else {
        fileLoads_.erase(loaded);
    }
    return texture;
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
    std::erase_if(fileLoads_, [](const auto& entry) { return !entry.second; });
}

void TextureCache::shutDown() {
    loader_.reset();
    removeAll();
    fileLoads_.clear();
    archiveReader_ = nullptr;
    defaultFormat_ = PixelFormat::RGBA8888;
}

}  // namespace engine
