#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include "Core/Ref.h"
#include "Graphics/GraphicsTypes.h"
#include "Graphics/Image.h"
#include "Graphics/PixelPacking.h"

namespace engine {

class GraphicsDevice;

/// A picture on the graphics device. It keeps no pixels, only the way to get them again after a lost context.
class Texture : public Object {
public:
    using Source = std::function<std::optional<Image>()>;

    /// `name` is for reports. Without a graphics device the image needs no pixels, only its size.
    Texture(std::string name, const Image& image, PixelFormat format, Source source);
    /// The same from pixels prepared already. Where they were padded otherwise than this device needs, the source is
    /// asked again.
    Texture(std::string name, TexturePixels pixels, Source source);
    ~Texture() override;

    /// A texture outside the cache that keeps a copy of its pixels.
    static Ref<Texture> fromImage(std::string name, Image image, PixelFormat format = PixelFormat::RGBA8888);

    const std::string& getName() const { return name_; }
    Size getSize() const { return size_; }
    PixelFormat getFormat() const { return format_; }
    TextureId getId() const { return id_; }
    /// What one pixel measures in texture coordinates; padding is allowed for.
    Vec2 getTexelSize() const { return texelSize_; }
    /// The device memory it takes, or would take if there were a device; padding included.
    std::size_t getBytes() const { return bytes_; }

    /// Overwrites an area, given by its top left corner. The source must give the same from now on.
    void update(int x, int y, const Image& patch);

    /// Whether pictures for the present device must be padded to powers of two; false without a device.
    static bool needsPadding();

    /// Makes every living texture anew, whether it is cached or not.
    static void rebuildAll();
    /// The device memory that all living textures take, or would take if there were a device.
    static std::size_t getTotalBytes();
    /// Newest first, whether cached or not.
    static void forEachLiving(const std::function<void(const Texture&)>& visit);

private:
    void upload(TexturePixels pixels);
    void unload();

    std::string name_;
    Size size_;
    PixelFormat format_;
    Source source_;
    GraphicsDevice* device_ = nullptr;
    TextureId id_ = kNoTexture;
    Vec2 texelSize_;
    std::size_t bytes_ = 0;

    // All living textures are linked. A container could be destroyed at exit before the caches that hold them.
    static inline Texture* newest_ = nullptr;
    Texture* newer_ = nullptr;
    Texture* older_ = nullptr;
};

}  // namespace engine
