/*
 * Draws a whole map into one image through cairo, wrapped into strips of 80 columns that are
 * stacked downwards. Picture compiles the layout when it is constructed; draw() then works out the
 * image size, paints the backdrop of each column, and lays blocks, markers and items over it in
 * that order. Coordinates are in unscaled game pixels throughout, as the canvas itself does the
 * shrinking. The painting helpers share canvas_, which draw() sets, so they can run only from
 * there.
 */
#include "Maps/MapPicture.h"

#include <algorithm>

#include "Maps/BakedFrames.h"
#include "Play/PlayManager/ObjectIds.h"

namespace bake::maps {
namespace {

// Everything is drawn in the game's pixels, and shrunk by this.
constexpr double kScale = 3.0 / 8;
constexpr int kStripColumns = 80;
constexpr int kNumberEvery = 5;
constexpr int kMargin = kTilePixels;
constexpr int kHeading = 2 * kTilePixels;
constexpr int kTextSize = 40;
// Cairo places text by its baseline, so write() goes this far down from the top that it is given.
constexpr int kBaseline = 46;
constexpr int kTriggerWidth = 6;
constexpr int kGridWidth = 2;

struct Colour {
    double red, green, blue;
};

constexpr Colour kPaper{1, 1, 1};
constexpr Colour kSky{0.84, 0.9, 0.95};
constexpr Colour kGrid{0.76, 0.82, 0.88};
constexpr Colour kInk{0.15, 0.1, 0.05};
constexpr Colour kTrigger{0.3, 0.75, 0.4};

// The obstacle test comes first, so an obstacle is red whatever its role. A marker leaves the
// switch and gets the trigger colour.
Colour colourOf(const Symbol& symbol) {
    if (nubbo::isObstacle(symbol.id)) return {0.95, 0.3, 0.25};
    switch (symbol.role) {
        case Role::Terrain: return {0.6, 0.42, 0.25};
        case Role::Floor:
        case Role::Block: return {0.55, 0.65, 0.9};
        case Role::Candy: return {1, 0.88, 0.4};
        case Role::Item: return {0.95, 0.55, 0.9};
        case Role::Marker: break;
    }
    return kTrigger;
}

class Picture {
public:
    Picture(const Layout& layout, const Catalogue& catalogue, Inputs& inputs)
        : layout_(layout), catalogue_(catalogue), map_(compileMap(layout, catalogue)), frames_(inputs) {}

    art::Image draw() {
        // Rounds up, so a part-filled strip still gets its room: 200 columns give (200 + 79) / 80
        // = 3 strips, and 80 give 1.
        const int strips = (map_.width + kStripColumns - 1) / kStripColumns;
        const int width = std::min(map_.width, kStripColumns) * kTilePixels + 2 * kMargin;
        const int height = kHeading + strips * stripHeight();
        art::Image image(static_cast<int>(width * kScale), static_cast<int>(height * kScale));
        const art::Canvas canvas = image.canvas();
        // Borrowed from the local canvas, so canvas_ must not be used once draw() has returned.
        canvas_ = canvas.get();
        cairo_scale(canvas_, kScale, kScale);
        cairo_select_font_face(canvas_, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
        cairo_set_font_size(canvas_, kTextSize);

        fill(kPaper, {0, 0, width, height});
        write(heading(), kMargin, kHeading / 4);
        // The backdrop of all columns comes before the first object; otherwise the sky of the next
        // column would cover art that is wider than a tile.
        for (int column = 0; column < map_.width; ++column) drawBackdrop(column);
        for (const auto* layer : {&map_.blocks, &map_.markers, &map_.items}) {
            for (const Placement& object : *layer) drawObject(object);
        }
        return image;
    }

private:
    // One row more than the map has, to hold the column numbers below it, and half a margin as a
    // gap.
    int stripHeight() const { return (map_.height + 1) * kTilePixels + kMargin / 2; }
    int leftOf(int column) const { return kMargin + column % kStripColumns * kTilePixels; }
    // Rows count upwards from 0 at the bottom, while cairo's y grows downwards. Row -1 is the line
    // of column numbers under the strip. Column 165 lies in strip 165 / 80 = 2, and leftOf() puts
    // it at position 165 % 80 = 5 there.
    int topOf(int column, int row) const {
        return kHeading + column / kStripColumns * stripHeight() + (map_.height - 1 - row) * kTilePixels;
    }

    std::string heading() const {
        std::string text = layout_.title + ": " + std::to_string(map_.width) + " columns, candy " +
                           std::to_string(layout_.candyValue());
        if (layout_.name.kind == MapKind::Stage) text += ", grade " + std::to_string(layout_.gradeCandy);
        return text;
    }

    void fill(const Colour& colour, const art::Area& area) {
        cairo_set_source_rgb(canvas_, colour.red, colour.green, colour.blue);
        cairo_rectangle(canvas_, area.x, area.y, area.width, area.height);
        cairo_fill(canvas_);
    }

    void write(const std::string& text, int left, int top) {
        cairo_set_source_rgb(canvas_, kInk.red, kInk.green, kInk.blue);
        cairo_move_to(canvas_, left, top + kBaseline);
        cairo_show_text(canvas_, text.c_str());
    }

    void fillColumn(const Colour& colour, int column, int width) {
        fill(colour, {leftOf(column), topOf(column, map_.height - 1), width, map_.height * kTilePixels});
    }

    void drawBackdrop(int column) {
        fillColumn(kSky, column, kTilePixels);
        for (int row = 0; row < map_.height; ++row) {
            fill(kGrid, {leftOf(column), topOf(column, row), kTilePixels, kGridWidth});
            // The first column of a strip also writes the row numbers, into the left margin.
            if (column % kStripColumns == 0) write(std::to_string(row), 0, topOf(column, row));
        }
        // The strip length is a multiple of kNumberEvery, so each strip starts with a numbered
        // column.
        if (column % kNumberEvery != 0) return;
        fillColumn(kGrid, column, kGridWidth);
        write(std::to_string(column), leftOf(column), topOf(column, -1));
    }

    /// What moves is shown where the hero meets it.
    void drawObject(const Placement& object) {
        const int column = object.column - (object.symbol ? object.symbol->headStart : 0);
        const CatalogueEntry& entry = catalogue_.at(idInChapter(object.id, layout_.name.group));
        const int left = leftOf(column);
        const int top = topOf(column, object.row);
        const bool isTrigger = object.symbol && object.symbol->role == Role::Marker;
        if (isTrigger) fillColumn(kTrigger, column, kTriggerWidth);
        // The art stands on the bottom edge of its tile and grows upwards: an entry two tiles high
        // starts one tile above `top`.
        const bool painted = frames_.paint(canvas_, entry.frame, left, top + kTilePixels - entry.height);
        const bool isUnseen = isTrigger || nubbo::isHiddenCandy(object.id);
        // Without a symbol there is neither a colour nor a character to fall back on. With one,
        // the box is left out only if art was painted and the object can be seen in the game.
        if (!object.symbol || (painted && !isUnseen)) return;

        // Rounded down to whole tiles, and drawn from the bottom of the tile like the art.
        const int height = isTrigger ? kTilePixels : entry.height / kTilePixels * kTilePixels;
        fill(colourOf(*object.symbol), {left, top + kTilePixels - height, kTilePixels, height});
        if (object.symbol->role != Role::Terrain) write({object.symbol->character}, left + kTilePixels / 4, top);
    }

    // Both are held by reference and must outlive the Picture, which drawMapPicture() uses within
    // a single expression.
    const Layout& layout_;
    const Catalogue& catalogue_;
    CompiledMap map_;
    BakedFrames frames_;
    cairo_t* canvas_ = nullptr;
};

}  // namespace

art::Image drawMapPicture(const Layout& layout, const Catalogue& catalogue, Inputs& inputs) {
    return Picture(layout, catalogue, inputs).draw();
}

}  // namespace bake::maps
