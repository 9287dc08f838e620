/*
 * Packs frames into one texture and describes the result as a property list. packAtlas reduces the
 * frames to distinct images, has smallestTextureFor try sizes from small to large until every
 * rectangle fits, and copies the pixels in. The rectangles carry the result between these steps: a
 * successful attempt leaves its positions in them. sheetPropertyList then pairs frames and areas
 * by index, so it needs the same frames in the same order.
 */
#include "Art/Output/Atlas.h"

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

#include <algorithm>
#include <tuple>
#include <utility>

#include "Art/Drawing/Element.h"

namespace bake::art {
namespace {

constexpr int kMinSide = 16;
constexpr int kMaxSide = 2048;
constexpr int kBorder = 1;

/// Either way of choosing a place can fit frames that the other cannot: the lowest place first leaves fewer holes
/// under tall frames, the tightest one fewer beside short ones.
constexpr int kHeuristics[] = {STBRP_HEURISTIC_Skyline_BL_sortHeight, STBRP_HEURISTIC_Skyline_BF_sortHeight};

using Order = bool (*)(const stbrp_rect&, const stbrp_rect&);

long areaOf(const stbrp_rect& rect) {
    return long{rect.w} * rect.h;
}

/// The packer takes the rectangles of one call tallest first. Handed over one by one, they go in these orders too.
constexpr Order kOrders[] = {
    nullptr,
    [](const stbrp_rect& a, const stbrp_rect& b) { return std::pair(a.w, a.h) > std::pair(b.w, b.h); },
    [](const stbrp_rect& a, const stbrp_rect& b) { return std::pair(areaOf(a), a.h) > std::pair(areaOf(b), b.h); },
    [](const stbrp_rect& a, const stbrp_rect& b) {
        // The longest side leads: 10 x 90 goes before 60 x 60, though it covers less.
        return std::tuple(std::max(a.w, a.h), a.w, a.h) > std::tuple(std::max(b.w, b.h), b.w, b.h);
    },
};

bool packInOrder(std::vector<stbrp_rect>& rects, int width, int height, int heuristic, Order order) {
    // With as many nodes as the texture is wide, the packer need not round widths up. The context
    // points into this vector, which must outlive it.
    std::vector<stbrp_node> nodes(width);
    stbrp_context context;
    stbrp_init_target(&context, width, height, nodes.data(), width);
    // Comes after the initialisation, which would reset the heuristic to the default.
    stbrp_setup_heuristic(&context, heuristic);
    if (!order) return stbrp_pack_rects(&context, rects.data(), static_cast<int>(rects.size())) != 0;

    // Sorting pointers leaves the rectangles themselves in place, so that their indices still
    // match the distinct images.
    std::vector<stbrp_rect*> sequence;
    for (stbrp_rect& rect : rects) sequence.push_back(&rect);
    std::ranges::stable_sort(sequence, [order](const stbrp_rect* a, const stbrp_rect* b) { return order(*a, *b); });
    return std::ranges::all_of(sequence, [&](stbrp_rect* rect) { return stbrp_pack_rects(&context, rect, 1) != 0; });
}

bool packInto(std::vector<stbrp_rect>& rects, int width, int height) {
    for (const Order order : kOrders) {
        for (const int heuristic : kHeuristics) {
            // Every attempt starts from an empty texture and overwrites the positions of the one
            // before, so the search has to stop at the first success.
            if (packInOrder(rects, width, height, heuristic, order)) return true;
        }
    }
    return false;
}

Image smallestTextureFor(std::vector<stbrp_rect>& rects, const Place& place) {
    // Borders are included. The sum is only a lower limit that spares hopeless attempts: for 600
    // pixels the search starts at 1024.
    long needed = 0;
    for (const stbrp_rect& rect : rects) needed += long{rect.w} * rect.h;
    for (long area = long{kMinSide} * kMinSide; area <= long{kMaxSide} * kMaxSide; area *= 2) {
        if (area < needed) continue;
        // The area and the width are both powers of two, and so is the height. Wide shapes come
        // first, up to 4 to 1: an area of 1024 is tried as 64 x 16, 32 x 32 and 16 x 64.
        for (int width = kMaxSide; width >= kMinSide; width /= 2) {
            const int height = static_cast<int>(area / width);
            const bool isSquarish = width <= 4 * height && height <= 4 * width;
            if (isSquarish && height <= kMaxSide && packInto(rects, width, height)) return {width, height};
        }
    }
    // The share can be below 100%, because rectangles seldom fit together without gaps.
    place.fail("the frames do not fit into 2048 x 2048; they cover " +
               std::to_string(100 * needed / (long{kMaxSide} * kMaxSide)) + "% of it");
}

void copyWithBorder(const Image& picture, const Area& area, Image& texture) {
    // Runs one pixel beyond each side and clamps the source: for a width of 3, columns -1 and 3
    // repeat columns 0 and 2. The area itself excludes the border, for which the packed rectangle
    // has room.
    for (int y = -kBorder; y < area.height + kBorder; ++y)
        for (int x = -kBorder; x < area.width + kBorder; ++x)
            texture.at(area.x + x, area.y + y) =
                picture.at(std::clamp(x, 0, area.width - 1), std::clamp(y, 0, area.height - 1));
}

}  // namespace

Atlas packAtlas(const std::vector<NamedFrame>& frames, const Place& place) {
    std::vector<const Image*> distinct;
    std::vector<size_t> distinctIndices;
    std::vector<stbrp_rect> rects;
    for (const NamedFrame& frame : frames) {
        const Image& image = frame.picture.image;
        // Compares size and pixels but not the trimmed position, so the same shape at different
        // places is stored once. Frames A, B, A give the indices 0, 1, 0 and two rectangles.
        const auto same = std::ranges::find_if(distinct, [&](const Image* other) { return *other == image; });
        distinctIndices.push_back(same - distinct.begin());
        if (same != distinct.end()) continue;
        distinct.push_back(&image);
        rects.push_back({.w = image.width + 2 * kBorder, .h = image.height + 2 * kBorder});
    }

    Atlas atlas{smallestTextureFor(rects, place)};
    for (const size_t i : distinctIndices) {
        // Steps inside the border, so that the area covers the picture alone.
        atlas.areas.push_back({rects[i].x + kBorder, rects[i].y + kBorder, distinct[i]->width, distinct[i]->height});
        copyWithBorder(*distinct[i], atlas.areas.back(), atlas.texture);
    }
    return atlas;
}

std::string sheetPropertyList(const std::vector<NamedFrame>& frames, const Atlas& atlas, const std::string& texture) {
    std::string text =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n<key>frames</key>\n<dict>\n";
    for (size_t i = 0; i < frames.size(); ++i) {
        const Area& area = atlas.areas[i];
        const TrimmedImage& picture = frames[i].picture;
        // The trim offsets and source size come from the frame and not from the atlas, so frames
        // that share an area can still differ in them.
        const std::pair<std::string, int> fields[] = {
            {"x", area.x},
            {"y", area.y},
            {"width", area.width},
            {"height", area.height},
            {"trimLeft", picture.area.x},
            {"trimTop", picture.area.y},
            {"sourceWidth", picture.sourceWidth},
            {"sourceHeight", picture.sourceHeight},
        };
        text += "<key>" + escapeXml(frames[i].name) + "</key><dict>";
        for (const auto& [key, value] : fields)
            text += "<key>" + key + "</key><integer>" + std::to_string(value) + "</integer>";
        text += "</dict>\n";
    }
    return text + "</dict>\n<key>metadata</key>\n<dict><key>textureFileName</key><string>" + escapeXml(texture) +
           "</string></dict>\n</dict>\n</plist>\n";
}

}  // namespace bake::art
