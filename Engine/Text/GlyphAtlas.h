#pragma once

#include <memory>

#include "Graphics/Texture.h"

namespace engine {

/// Packs the pictures of glyphs into large shared textures, so that labels go out in one draw call.
class GlyphAtlas {
public:
    static constexpr int kPageSide = 1024;

    struct Slot {
        /// Null for a glyph with no ink.
        Ref<Texture> texture;
        Rect rect;
    };

    /// Takes a picture smaller than a page. Only its alpha counts: glyphs are white until a label tints them.
    Slot add(const Image& glyph);
    /// How many pages have been begun. The atlas holds only the last; the others live as long as their slots.
    int getPageCount() const { return pageCount_; }

private:
    void beginPage();

    Ref<Texture> page_;
    /// The page's alpha, from which it is rebuilt after a lost context.
    std::shared_ptr<Bytes> coverage_;
    int pageCount_ = 0;
    // The row being filled.
    int rowTop_ = 0;
    int rowHeight_ = 0;
    int rowEnd_ = 0;
};

}  // namespace engine
