#pragma once

#include <optional>
#include <string_view>

#include "Core/NameMap.h"
#include "Graphics/SpriteFrame.h"

namespace engine {

class PropertyList;

/// The frames of all loaded sheets, by name.
///
/// A sheet is a property list with "metadata" {"textureFileName"} and "frames", which gives for each name "x", "y",
/// "width" and "height" in the texture, "trimLeft" and "trimTop" for the margins that were cut off, and the untrimmed
/// "sourceWidth" and "sourceHeight".
class SpriteFrameCache {
public:
    static SpriteFrameCache& get();

    /// Reports a name that no sheet has, and returns null.
    SpriteFrame* find(std::string_view name) const;
    bool contains(std::string_view name) const { return frames_.contains(name); }

    /// Loads the sheet and the texture beside it. A frame replaces an earlier one of the same name.
    /// A sheet that is missing or damaged is reported and adds nothing.
    bool addSheet(std::string_view plistPath, std::optional<PixelFormat> format = {});
    bool addSheet(const PropertyList& sheet, Ref<Texture> texture);

    void removeFramesOf(const Texture* texture);
    void removeAll() { frames_.clear(); }

private:
    NameMap<Ref<SpriteFrame>> frames_;
};

}  // namespace engine
