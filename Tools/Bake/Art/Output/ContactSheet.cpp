/*
 * Lays out strips of frames on fixed-size pages, in rows from left to right, and returns the pages
 * cropped to the height they use. Each strip goes through add, which picks a shown area and a
 * zoom, asks makeRoom for space, and then writes and draws at the current position. That position,
 * the bottom of the rows and the open page are shared state, so makeRoom has to come before any
 * drawing.
 */
#include "Art/Output/ContactSheet.h"

#include <algorithm>

#include "Art/Drawing/Rasteriser.h"

namespace bake::art {
namespace {

constexpr int kPageWidth = 1600;
constexpr int kPageHeight = 1400;
constexpr int kGap = 6;
constexpr int kLabelHeight = 16;
constexpr int kLetterWidth = 7;
constexpr double kFontSize = 12;
constexpr int kMaxAnimatedWidth = 390;
constexpr Color kGround{0.36, 0.42, 0.48};
constexpr Color kFrameGround{0.52, 0.60, 0.66};

class Pages {
public:
    void add(const Strip& strip) {
        const bool isAnimation = strip.frames.size() > 1;
        // An animation shows only what its frames cover between them; a single picture shows its whole box.
        const TrimmedImage& first = strip.frames[0].picture;
        const Area whole{0, 0, first.sourceWidth, first.sourceHeight};
        Area shown = isAnimation ? Area{} : whole;
        for (const NamedFrame& frame : strip.frames) shown = shown.unitedWith(frame.picture.area);
        // The margin around the frames is cut back where it would reach outside the source
        // picture.
        shown = Area{shown.x - kGap, shown.y - kGap, shown.width + 2 * kGap, shown.height + 2 * kGap}.clippedTo(whole);
        // Pictures are shrunk but not enlarged. The limits leave room for labels and gaps: a
        // single picture's cell is at most 1588 + 6 wide, which fits from x 6 to 1600, and at most
        // 1368 + 22 = 1390 high on a page of 1400.
        const double zoom =
            std::min({1.0, double(isAnimation ? kMaxAnimatedWidth : kPageWidth - 2 * kGap) / shown.width,
                      double(kPageHeight - 2 * kLabelHeight) / shown.height});

        const std::string title = strip.title + "  " + std::to_string(whole.width) + "x" + std::to_string(whole.height);
        const int cellWidth = static_cast<int>(shown.width * zoom) + kGap;
        const int height = static_cast<int>(shown.height * zoom) + kLabelHeight + kGap;
        const int titleWidth = kLetterWidth * static_cast<int>(title.size());
        const int stripWidth = std::max(cellWidth * static_cast<int>(strip.frames.size()), titleWidth);
        // Tries to keep the whole strip on one row. A strip too wide for that wraps cell by cell
        // through the calls in the loop.
        makeRoom(stripWidth, height);
        write(title, x_, y_ + kLabelHeight - 4);
        // Measured from where the strip began. If its cells wrap, this lies past the right edge,
        // so the next strip starts a new row.
        const int end = x_ + stripWidth + 2 * kGap;
        for (const NamedFrame& frame : strip.frames) {
            makeRoom(cellWidth, height);
            drawCell(frame.picture, shown, zoom);
            if (isAnimation) write(frame.name, x_ + 2, y_ + height - kGap - 2);
            x_ += cellWidth;
        }
        x_ = end;
    }

    std::vector<Image> finish() {
        finishPage();
        return std::move(pages_);
    }

private:
    // Tries a new row first and then a new page. Since bottom_ holds the lowest edge reached so
    // far, a new row clears even the tallest cell above it.
    void makeRoom(int width, int height) {
        if (x_ > kGap && x_ + width > kPageWidth) {
            x_ = kGap;
            y_ = bottom_;
        }
        if (page_.pixels.empty() || y_ + height > kPageHeight) startPage();
        bottom_ = std::max(bottom_, y_ + height);
    }

    void startPage() {
        // Has to run before page_ and bottom_ are replaced, because it crops the old page by them.
        finishPage();
        page_ = Image(kPageWidth, kPageHeight);
        const Canvas canvas = page_.canvas();
        cairo_set_source_rgb(canvas.get(), kGround.red, kGround.green, kGround.blue);
        cairo_paint(canvas.get());
        x_ = kGap;
        y_ = bottom_ = 0;
    }

    void finishPage() {
        if (!page_.pixels.empty()) pages_.push_back(page_.cropped({0, 0, kPageWidth, std::min(bottom_, kPageHeight)}));
    }

    void drawCell(const TrimmedImage& picture, const Area& shown, double zoom) {
        const Canvas canvas = page_.canvas();
        cairo_t* cr = canvas.get();
        cairo_translate(cr, x_, y_ + kLabelHeight);
        cairo_scale(cr, zoom, zoom);
        cairo_rectangle(cr, 0, 0, shown.width, shown.height);
        cairo_set_source_rgb(cr, kFrameGround.red, kFrameGround.green, kFrameGround.blue);
        cairo_fill(cr);
        // Puts the trimmed picture back at its place in the source, so that frames line up from
        // cell to cell: area.x 25 with shown.x 10 draws it 15 source pixels from the cell's left.
        cairo_set_source_surface(cr, picture.image.surface().get(), picture.area.x - shown.x, picture.area.y - shown.y);
        cairo_paint(cr);
    }

    void write(const std::string& text, int x, int y) {
        const Canvas canvas = page_.canvas();
        cairo_t* cr = canvas.get();
        cairo_select_font_face(cr, "NanumSquareRound", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
        cairo_set_font_size(cr, kFontSize);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_move_to(cr, x, y);
        cairo_show_text(cr, text.c_str());
    }

    std::vector<Image> pages_;
    Image page_;
    int x_ = kGap;
    int y_ = 0;
    int bottom_ = 0;
};

}  // namespace

std::vector<Image> drawContactSheets(const std::vector<Strip>& strips) {
    useOwnFontsOnly();
    Pages pages;
    for (const Strip& strip : strips) pages.add(strip);
    return pages.finish();
}

}  // namespace bake::art
