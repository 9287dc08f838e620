/*
 * Pictures are looked up by full path, or else decoded and kept as textures. A load can run at
 * once, collect what prepare had decoded ahead on the loader's threads, or be requested with a
 * callback that deliverFinishedLoads runs. New textures are made in add, which stores them in
 * textures_. fileLoads_ remembers separately which ones came from files, so that one dropped from
 * textures_ but still in use is found again. The maps have no lock, so jobs for the loader threads
 * carry their own path, format, decoder and padding.
 */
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

// The default decoder is chosen anew at each call. Jobs for the loader pass one chosen beforehand,
// so that platform() is not asked on a loader thread.
std::optional<Image> decodeIfPresent(const std::optional<Bytes>& bytes, Decoder decode = chooseDecoder()) {
    return bytes ? decode(*bytes) : std::nullopt;
}

PreparedPixels prepareIfPresent(std::optional<Image> image, PixelFormat format, bool padded = Texture::needsPadding()) {
    return image ? std::make_shared<TexturePixels>(TexturePixels::prepare(std::move(*image), format, padded)) : nullptr;
}

Texture::Source fileSource(std::string_view path) {
    // The path is resolved now, but the file is read and the decoder chosen at each call, so a
    // rebuild after a device has appeared gets pixels and not just a size.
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
    const PixelFormat chosen = format.value_or(defaultFormat_);
    PreparedPixels pixels = takeHeadStart(path, chosen);
    // A head start that failed is read again here, so that the failure is reported as without one.
    if (!pixels) pixels = prepareIfPresent(fileSource(path)(), chosen);
    return addLoaded(path, std::move(pixels));
}

void TextureCache::prepare(std::string_view path, std::optional<PixelFormat> format) {
    if (findLoaded(path)) return;
    const PixelFormat chosen = format.value_or(defaultFormat_);
    startHeadStart(path, chosen,
                   [file = fullPath(path), decode = chooseDecoder(), chosen, padded = Texture::needsPadding()] {
                       return prepareIfPresent(decodeIfPresent(readFile(file), decode), chosen, padded);
                   });
}

void TextureCache::loadAsync(std::string_view path, std::optional<PixelFormat> format, Callback callback) {
    if (const Ref<Texture> texture = findLoaded(path)) {
        if (callback) callback(texture.get());
        return;
    }
    if (!loader_) loader_ = std::make_unique<ImageLoader>();
    loader_->request(
        [file = fullPath(path), decode = chooseDecoder(), format = format.value_or(defaultFormat_),
         padded = Texture::needsPadding()] {
            return prepareIfPresent(decodeIfPresent(readFile(file), decode), format, padded);
        },
        [this, key = std::string(path), callback = std::move(callback)](const PreparedPixels& pixels) {
            // Another load of the same path may have finished since the request; its texture is
            // then used and these pixels are dropped.
            Ref<Texture> texture = findLoaded(key);
            if (!texture) texture = addLoaded(key, pixels);
            if (callback) callback(texture.get());
        });
}

Ref<Texture> TextureCache::addFromBytes(std::string_view key, Bytes bytes, std::optional<PixelFormat> format) {
    Texture::Source source = [bytes = std::move(bytes)] { return chooseDecoder()(bytes); };
    PreparedPixels pixels = prepareIfPresent(source(), format.value_or(defaultFormat_));
    return add(key, std::move(pixels), std::move(source));
}

Ref<Texture> TextureCache::addFromArchive(std::string_view key, ByteView bytes, std::optional<PixelFormat> format) {
    // `bytes` is read during this call alone; a rebuild asks archiveReader_ for the entry again.
    return add(key, prepareIfPresent(chooseDecoder()(bytes), format.value_or(defaultFormat_)), archiveSource(key));
}

Ref<Texture> TextureCache::addFromArchive(std::string_view key, std::optional<PixelFormat> format) {
    const PixelFormat chosen = format.value_or(defaultFormat_);
    PreparedPixels pixels = takeHeadStart(key, chosen);
    if (!pixels) {
        const auto bytes = archiveReader_ ? archiveReader_(std::string(key)) : std::nullopt;
        // An entry the archive does not give returns null without a report, unlike one that fails
        // to decode, which add reports.
        if (!bytes) return nullptr;
        pixels = prepareIfPresent(chooseDecoder()(*bytes), chosen);
    }
    return add(key, std::move(pixels), archiveSource(key));
}

void TextureCache::prepareFromArchive(std::string_view key, std::optional<PixelFormat> format, ArchiveReader read) {
    const PixelFormat chosen = format.value_or(defaultFormat_);
    startHeadStart(key, chosen,
                   [read = std::move(read), entry = std::string(key), decode = chooseDecoder(), chosen,
                    padded = Texture::needsPadding()] {
                       return prepareIfPresent(decodeIfPresent(read(entry), decode), chosen, padded);
                   });
}

void TextureCache::startHeadStart(std::string_view key, PixelFormat format, std::function<PreparedPixels()> decode) {
    if (!loader_) loader_ = std::make_unique<ImageLoader>();
    // A second head start for the same key replaces the first, whose job stays in the queue though
    // its result goes unused.
    headStarts_.insert_or_assign(fullPath(key), HeadStart{format, loader_->decodeAhead(std::move(decode))});
}

PreparedPixels TextureCache::takeHeadStart(std::string_view key, PixelFormat format) {
    const auto ahead = headStarts_.find(fullPath(key));
    if (ahead == headStarts_.end()) return nullptr;
    // Waits if the decode is still queued or running. Pixels of another format are discarded, and
    // the entry goes either way, because add moves the pixels out and they can serve once.
    PreparedPixels pixels = ahead->second.format == format ? ahead->second.pixels.get() : nullptr;
    headStarts_.erase(ahead);
    return pixels;
}

Texture::Source TextureCache::archiveSource(std::string_view key) const {
    return [this, entry = std::string(key)] {
        return archiveReader_ ? decodeIfPresent(archiveReader_(entry)) : std::nullopt;
    };
}

Ref<Texture> TextureCache::add(std::string_view key, PreparedPixels pixels, Texture::Source source) {
    if (!pixels) {
        reportMissing("image", key);
        return nullptr;
    }
    // Bytes added under a file's key stand for it from now on.
    fileLoads_.erase(fullPath(key));
    return textures_[fullPath(key)] = make<Texture>(std::string(key), std::move(*pixels), std::move(source));
}

Ref<Texture> TextureCache::addLoaded(std::string_view path, PreparedPixels pixels) {
    Ref<Texture> texture = add(path, std::move(pixels), fileSource(path));
    // Must follow add, which erases the key's entry.
    if (texture) fileLoads_[fullPath(path)] = texture;
    return texture;
}

Texture* TextureCache::findLoaded(std::string_view path) {
    if (Texture* texture = find(path)) return texture;
    const auto loaded = fileLoads_.find(fullPath(path));
    if (loaded == fileLoads_.end()) return nullptr;
    Texture* texture = loaded->second.get();
    if (texture) {
        // The texture was removed from textures_ but is still in use. Putting it back lets a
        // remove followed by a load share it instead of making a second one.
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
        // Nothing more is ready, so all requests made by now are admitted for the next call. A
        // request made by a callback therefore waits until then, and callbacks that keep asking
        // cannot hold this loop for ever.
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
    // A single owner is the map itself. Frames in SpriteFrameCache count as owners too, so they
    // must be removed first for their texture to go.
    std::erase_if(textures_, [](const auto& entry) { return entry.second->getOwnerCount() == 1; });
}

void TextureCache::removeAll() {
    // textures_ is cleared first, so that textures nothing else holds are gone when the sweep
    // below looks at fileLoads_.
    textures_.clear();
    headStarts_.clear();
    std::erase_if(fileLoads_, [](const auto& entry) { return !entry.second; });
}

void TextureCache::shutDown() {
    headStarts_.clear();
    // Joins the loader threads once the decodes in hand are done; callbacks still waiting are
    // dropped without being called.
    loader_.reset();
    removeAll();
    fileLoads_.clear();
    archiveReader_ = nullptr;
    defaultFormat_ = PixelFormat::RGBA8888;
}

}  // namespace engine
