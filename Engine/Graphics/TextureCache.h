#pragma once

#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Core/NameMap.h"
#include "Files/Files.h"
#include "Graphics/Texture.h"

namespace engine {

class ImageLoader;

/// Textures by path or key. Whatever cannot be loaded is reported, and gives null.
class TextureCache {
public:
    /// Null when the load failed.
    using Callback = std::function<void(Texture*)>;
    /// Gives the PNG or JPEG bytes that were added under a key.
    using ArchiveReader = std::function<std::optional<Bytes>(const std::string& key)>;

    static TextureCache& get();

    /// The format of the loads that name none; RGBA8888 at first.
    void setDefaultFormat(PixelFormat format) { defaultFormat_ = format; }
    PixelFormat getDefaultFormat() const { return defaultFormat_; }

    /// A picture that is in the cache already keeps the format it has. So does one that left the cache but is still in
    /// use: it goes back into the cache as it is, without being decoded again. Where prepare was asked for the path and
    /// format, its result is taken, waiting for it if need be.
    Ref<Texture> load(std::string_view path, std::optional<PixelFormat> format = {});
    /// Starts decoding a file on the loader threads for a load that will soon want it, so that a run of loads decodes
    /// side by side. Nothing is done for a picture that load would find without decoding. A head start is forgotten
    /// when the cache is emptied.
    void prepare(std::string_view path, std::optional<PixelFormat> format = {});
    /// Decodes on the loader thread. Callbacks come from deliverFinishedLoads in the order they were asked for,
    /// except that a picture which is in the cache already, or still in use, is reported at once, inside this call.
    void loadAsync(std::string_view path, std::optional<PixelFormat> format, Callback callback);
    /// From PNG or JPEG bytes, which the texture keeps for a lost context. Replaces what the key held.
    Ref<Texture> addFromBytes(std::string_view key, Bytes bytes, std::optional<PixelFormat> format = {});
    /// The same without keeping the bytes: after a lost context the archive reader is asked for them by `key`.
    Ref<Texture> addFromArchive(std::string_view key, ByteView bytes, std::optional<PixelFormat> format = {});
    /// The same with the bytes from the archive reader. Where prepareFromArchive was asked for the key and format, its
    /// result is taken, waiting for it if need be. Null without a report where the reader has no such entry.
    Ref<Texture> addFromArchive(std::string_view key, std::optional<PixelFormat> format = {});
    /// The same as prepare for what addFromArchive will soon want. `read` runs on a loader thread in place of the
    /// archive reader, so it must hold no counted object and read nothing that the drawing thread may change.
    void prepareFromArchive(std::string_view key, std::optional<PixelFormat> format, ArchiveReader read);
    void setArchiveReader(ArchiveReader reader) { archiveReader_ = std::move(reader); }

    /// By key, or by the path it was loaded from. Null, without a report, when it is not in the cache.
    Texture* find(std::string_view key) const;

    /// The director calls this once a frame. A load is never delivered by the first call after its request: whether it
    /// is ready by then is a matter of luck, and runs must repeat.
    void deliverFinishedLoads();
    /// After a lost context: brings back every living texture, those that have left the cache too.
    void reloadAll();

    void remove(std::string_view key);
    /// Drops the textures that only the cache holds.
    void removeUnused();
    void removeAll();
    /// Stops the loader thread and forgets everything, undelivered loads included. The cache is then as new.
    void shutDown();

private:
    TextureCache();
    ~TextureCache();

    Ref<Texture> add(std::string_view key, PreparedPixels pixels, Texture::Source source);
    Ref<Texture> addLoaded(std::string_view path, PreparedPixels pixels);
    Texture::Source archiveSource(std::string_view key) const;
    void startHeadStart(std::string_view key, PixelFormat format, std::function<PreparedPixels()> decode);
    /// Null when there is none for the key and format. Any other for the key is dropped.
    PreparedPixels takeHeadStart(std::string_view key, PixelFormat format);
    /// The cached texture of a file, or else a living one that was loaded from it, which is cached again.
    Texture* findLoaded(std::string_view path);

    NameMap<Ref<Texture>> textures_;
    /// Every texture that was loaded from a file, by its key, as long as it lives. A screen's loading empties the
    /// cache while the screen before it, or the loading's own look, still shows some of them.
    NameMap<Weak<Texture>> fileLoads_;
    PixelFormat defaultFormat_ = PixelFormat::RGBA8888;
    ArchiveReader archiveReader_;
    struct HeadStart {
        PixelFormat format;
        std::shared_future<PreparedPixels> pixels;
    };
    NameMap<HeadStart> headStarts_;
    std::unique_ptr<ImageLoader> loader_;
};

}  // namespace engine
