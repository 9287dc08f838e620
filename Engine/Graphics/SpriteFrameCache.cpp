/*
 * Property lists become named sprite frames that share one texture. Loading by path reads the
 * list, derives the texture's path from it and gets the texture from TextureCache; both ways of
 * adding a sheet end in the overload that checks the entries before it stores any. Stored frames
 * own a reference to their texture, so it lives at least until they are removed or replaced.
 */
#include "Graphics/SpriteFrameCache.h"

#include <vector>

#include "Core/Report.h"
#include "Files/PropertyList.h"
#include "Graphics/TextureCache.h"

namespace engine {
namespace {

/// Null when the entry does not name a part of the texture.
Ref<SpriteFrame> readFrame(const PropertyList& entry, const Ref<Texture>& texture) {
    // The fallback of -1 makes an entry that lacks a position or side fail the test below.
    const Rect rect{entry["x"].asFloat(-1), entry["y"].asFloat(-1), entry["width"].asFloat(-1),
                    entry["height"].asFloat(-1)};
    const Size limit = texture->getSize();
    if (rect.x < 0 || rect.y < 0 || rect.width < 0 || rect.height < 0) return nullptr;
    if (rect.x + rect.width > limit.width || rect.y + rect.height > limit.height) return nullptr;

    auto frame = make<SpriteFrame>();
    frame->texture = texture;
    frame->rect = rect;
    frame->size = {entry["sourceWidth"].asFloat(rect.width), entry["sourceHeight"].asFloat(rect.height)};
    // Turns a margin measured from the top into one from the bottom: a source height of 100, a
    // trimTop of 10 and a rect 60 high give an offset y of 30.
    frame->offset = {entry["trimLeft"].asFloat(), frame->size.height - entry["trimTop"].asFloat() - rect.height};
    frame->name = entry.getKey();
    return frame;
}

std::string getTexturePath(const PropertyList& sheet, std::string_view plistPath) {
    const std::string name = sheet["metadata"]["textureFileName"].asString();
    return name.empty() ? std::string(plistPath.substr(0, plistPath.rfind('.'))) + ".png"
                        : siblingPath(plistPath, name);
}

}  // namespace

SpriteFrameCache& SpriteFrameCache::get() {
    static SpriteFrameCache cache;
    return cache;
}

SpriteFrame* SpriteFrameCache::find(std::string_view name) const {
    if (const auto found = frames_.find(name); found != frames_.end()) return found->second.get();
    reportMissing("frame", name);
    return nullptr;
}

bool SpriteFrameCache::addSheet(std::string_view plistPath, std::optional<PixelFormat> format) {
    const auto sheet = PropertyList::load(plistPath);
    return sheet && addSheet(*sheet, TextureCache::get().load(getTexturePath(*sheet, plistPath), format));
}

bool SpriteFrameCache::addSheet(const PropertyList& sheet, Ref<Texture> texture) {
    if (!texture) return false;
    const PropertyList& entries = sheet["frames"];
    std::vector<Ref<SpriteFrame>> frames;
    for (const PropertyList& entry : entries.getItems()) {
        if (auto frame = readFrame(entry, texture)) frames.push_back(std::move(frame));
    }
    // One unusable entry rejects the whole sheet. frames_ is still untouched here, so frames of
    // earlier sheets keep their place.
    if (entries.getType() != PropertyList::Type::Dictionary || frames.size() != entries.getItems().size()) {
        reportMissing("sheet", texture->getName());
        return false;
    }
    for (const auto& frame : frames) frames_[frame->name] = frame;
    return true;
}

void SpriteFrameCache::removeFramesOf(const Texture* texture) {
    std::erase_if(frames_, [texture](const auto& entry) { return entry.second->texture.get() == texture; });
}

}  // namespace engine
