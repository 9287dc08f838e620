/*
 * Draws SVG markup onto a cairo canvas through librsvg and keeps the results for reuse.
 * Rasteriser::layer wraps markup in its surroundings, adds the rules, definitions and colours it
 * needs, and caches the resulting Layer. A Layer measures itself once when made; after that it is
 * drawn either exactly, with the matrix rendered into the pixels, or moving, with one raster that
 * cairo transforms. Both ways get their pixels from rasterFor, which has its own cache by matrix
 * and size.
 */
#include "Art/Drawing/Rasteriser.h"

#include <fontconfig/fontconfig.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <mutex>
#include <ranges>
#include <set>

#include "Art/Recipe/Expression.h"

namespace bake::art {
namespace {

constexpr char kFontFolder[] = "/usr/share/fonts/truetype/nanum/";
constexpr const char* kFonts[] = {"NanumSquareRoundB.ttf", "NanumGothicBold.ttf", "NanumMyeongjoBold.ttf"};

constexpr char kTextDefaults[] =
    R"(font-family="NanumSquareRound, NanumGothic" font-weight="bold" text-rendering="geometricPrecision")";
/// A filter would be measured by what of its region lies in the viewport, rather than by its shapes.
constexpr char kWithoutFilters[] = "<style>* { filter: none !important }</style>";

/// A library definition whose id ends so stands for one in every colour: "ball-any" gives "ball-red".
constexpr std::string_view kAnyColor = "any";

// Moving layers are rendered at about twice the size they are shown at, which leaves detail for
// turning and scaling.
constexpr double kOversampling = 2;
constexpr double kMaxRasterSide = 2600;
/// Below this, bilinear sampling skips pixels.
constexpr double kMinBilinearScale = 0.34;
/// How far a filter may reach beyond the shapes, in their units and as a share of their size.
constexpr double kFilterReach = 14;
constexpr double kFilterReachShare = 0.12;
/// Filters read pixels outside the frame too.
constexpr int kFrameMargin = 48;

// Adds to the list without clearing it, and may add an id twice; selfContained sorts that out.
void addReferences(std::string_view markup, std::vector<std::string>& ids) {
    for (const std::string_view opener : {"url(#", "href=\"#"}) {
        for (size_t at = 0; (at = markup.find(opener, at)) != std::string_view::npos;) {
            at += opener.size();
            ids.emplace_back(markup.substr(at, markup.find_first_of(")\"", at) - at));
        }
    }
}

/// Leaves out the rules for single classes that the markup does not use, and with them their gradients and filters.
std::string rulesUsedBy(const std::string& markup, std::string_view css) {
    std::set<std::string, std::less<>> classes;
    constexpr std::string_view kClass = "class=\"";
    for (size_t at = 0; (at = markup.find(kClass, at)) != std::string::npos;) {
        at += kClass.size();
        // One attribute may name several classes, parted by spaces: "sky big" gives "sky" and
        // "big".
        for (const size_t end = markup.find('"', at); at < end;) {
            const size_t space = std::min(markup.find(' ', at), end);
            classes.insert(markup.substr(at, space - at));
            at = space + 1;
        }
    }
    std::string used;
    for (size_t end; (end = css.find('}')) != std::string_view::npos; css.remove_prefix(end + 1)) {
        const size_t start = css.find_first_not_of(" \n");
        const size_t nameEnd = css.find_first_of(" {,.:>", start + 1);
        // Only a selector that is a single class and nothing else can be dropped. ".sea{...}" goes
        // if no element has that class, but "g .sea{...}", ".sea:hover{...}" and ".sea, .sky{...}"
        // stay in any case.
        const bool isOneClass = css[start] == '.' && nameEnd < end && css[css.find_first_not_of(' ', nameEnd)] == '{';
        if (!isOneClass || classes.contains(css.substr(start + 1, nameEnd - start - 1))) used += css.substr(0, end + 1);
    }
    return used;
}

std::string replaced(std::string text, const std::string& from, const std::string& to) {
    // The search goes on behind the inserted text, so a replacement that contains the searched
    // text does not loop. The searched text must not be empty.
    for (size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size())
        text.replace(at, from.size(), to);
    return text;
}

using Handle = std::unique_ptr<RsvgHandle, decltype(&g_object_unref)>;

/// The renderer cuts filtered and translucent groups to the viewport, so the matrix goes into a document of just the
/// size that is wanted.
Handle parse(const std::string& content, const Matrix& matrix, const RsvgRectangle& viewport, const Place& place) {
    // Fonts have to be set before any text is measured or drawn, and each document passes through
    // here.
    useOwnFontsOnly();
    // The text defaults sit on the outermost element, so the content inherits them and can
    // override them with its own style.
    const std::string document = R"(<svg xmlns="http://www.w3.org/2000/svg" width=")" + numberText(viewport.width) +
                                 "\" height=\"" + numberText(viewport.height) + "\" " + kTextDefaults +
                                 "><g transform=\"" + matrix.text() + "\">" + content + "</g></svg>";
    GError* error = nullptr;
    Handle handle(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(document.data()), document.size(), &error),
                  g_object_unref);
    if (handle) return handle;
    // The message is copied before the error that owns it is freed.
    const std::string message = error->message;
    g_error_free(error);
    place.fail(message);
}

}  // namespace

void useOwnFontsOnly() {
    // If a font is missing, the exception leaves the flag unset, so the next call tries again.
    static std::once_flag once;
    std::call_once(once, [] {
        // The new configuration starts without the system's fonts, so text looks the same wherever
        // these font files are present. It applies to the whole process.
        FcConfig* config = FcConfigCreate();
        for (const char* font : kFonts) {
            const std::string path = std::string(kFontFolder) + font;
            if (!FcConfigAppFontAddFile(config, reinterpret_cast<const FcChar8*>(path.c_str())))
                throw BakeError(path, 0, "no such font; install fonts-nanum");
        }
        FcConfigSetCurrent(config);
    });
}

Layer::Layer(std::string content, Place place)
    : content_(std::move(content)),
      place_(std::move(place)),
      hasFilter_(content_.find("<filter") != std::string::npos) {
    // With a document and viewport of 1 by 1 and no matrix, the measured ink comes out in the
    // content's own units.
    constexpr RsvgRectangle kViewport{0, 0, 1, 1};
    RsvgRectangle ink{};
    rsvg_handle_get_geometry_for_layer(parse(kWithoutFilters + content_, {}, kViewport, place_).get(), nullptr,
                                       &kViewport, &ink, nullptr, nullptr);
    bounds_ = {ink.x, ink.y, ink.width, ink.height};
}

const Layer::Raster& Layer::rasterFor(const Matrix& matrix, const Area& limit) {
    // The corner of the limit is not in the key. Calls on one layer that pass the same size must
    // therefore pass the same corner too, as drawExactly does with its fixed margin.
    const std::string key = std::to_string(limit.width) + 'x' + std::to_string(limit.height) + matrix.text();
    // The entry is made before anything is drawn, so a layer that turns out empty or out of view
    // is remembered as well.
    const auto [entry, isNew] = rasters_.try_emplace(key);
    Raster& raster = entry->second;
    if (!isNew || bounds_.isEmpty()) return raster;

    // The bounds were measured without filters, so room for them is added here. A 100 by 50 layer
    // with a filter gets 14 + 0.12 * 50 = 20 units on each side and becomes 140 by 90. Other
    // layers get 2 units.
    const double reach = hasFilter_ ? kFilterReach + kFilterReachShare * std::min(bounds_.width, bounds_.height) : 2;
    const Box box =
        matrix.map(Box{bounds_.x - reach, bounds_.y - reach, bounds_.width + 2 * reach, bounds_.height + 2 * reach});
    // The corner is rounded down and the size cut to whole pixels, so 2 more are needed to cover
    // the far edge: 3.5 pixels from 0.7 end at 4.2, and the area runs from 0 to 5.
    Area area{static_cast<int>(std::floor(box.x)), static_cast<int>(std::floor(box.y)), static_cast<int>(box.width) + 2,
              static_cast<int>(box.height) + 2};
    // An empty limit means no limit.
    if (!limit.isEmpty()) area = area.clippedTo(limit);
    if (area.isEmpty()) return raster;

    Image image(area.width, area.height);
    const RsvgRectangle viewport{0, 0, double(area.width), double(area.height)};
    // The area's corner moves to pixel 0, 0 of the image. The return below adds it back, together
    // with the offset of the cropped ink.
    const Handle handle = parse(content_, Matrix::move(-area.x, -area.y) * matrix, viewport, place_);
    rsvg_handle_render_document(handle.get(), image.canvas().get(), &viewport, nullptr);
    const Area inked = image.inkedArea();
    return raster = {image.cropped(inked), area.x + inked.x, area.y + inked.y};
}

// The matrix is already in the raster, so the canvas must have no transform of its own for the
// pixels to match one to one. Each new matrix costs a new rendering, which suits parts that stay
// put.
void Layer::drawExactly(cairo_t* canvas, const Matrix& matrix, const Area& frame) {
    const int margin = hasFilter_ ? kFrameMargin : 0;
    const Raster& raster = rasterFor(matrix, {-margin, -margin, frame.width + 2 * margin, frame.height + 2 * margin});
    if (raster.image.pixels.empty()) return;
    cairo_save(canvas);
    cairo_set_source_surface(canvas, raster.image.surface().get(), raster.x, raster.y);
    cairo_paint(canvas);
    cairo_restore(canvas);
}

// The raster depends only on the rounded scale, so turning and shifting reuse it from frame to
// frame. Sizes from about 0.71 to 1.41 all round to 1 and share a raster at scale 2.
void Layer::drawMoving(cairo_t* canvas, const Matrix& matrix) {
    // The lengths of the transformed unit vectors give the scale along each axis, whatever the
    // turn.
    const double across = std::hypot(matrix.xx, matrix.yx);
    const double down = std::hypot(matrix.xy, matrix.yy);
    // Sizes go in octaves, so that a part that pulses a little needs one raster.
    const double wanted = kOversampling * std::exp2(std::round(std::log2(std::max(across, down))));
    // Large layers are capped: at 1000 units wide the scale is at most 2.6. The 1.0 keeps an empty
    // layer from dividing by zero.
    const double scale = std::min(wanted, kMaxRasterSide / std::max({bounds_.width, bounds_.height, 1.0}));
    // No limit is passed, because a part that is cut off in this frame may come into view in
    // another.
    const Raster& raster = rasterFor(Matrix::scale(scale, scale), {});
    if (raster.image.pixels.empty()) return;

    cairo_save(canvas);
    // Undoes the raster's own scale first and then applies the wanted matrix. It replaces the
    // canvas's matrix until the restore below.
    const Matrix fromRaster = matrix * Matrix::scale(1 / scale, 1 / scale);
    cairo_set_matrix(canvas, &fromRaster);
    cairo_set_source_surface(canvas, raster.image.surface().get(), raster.x, raster.y);
    // The smaller axis decides: a part at 1 by 0.6 with a raster at scale 2 is shrunk to 0.3 in
    // height and needs the better filter.
    const bool isShrunk = std::min(across, down) / scale < kMinBilinearScale;
    // The filter belongs to the source pattern, so it has to be set after the source.
    cairo_pattern_set_filter(cairo_get_source(canvas), isShrunk ? CAIRO_FILTER_GOOD : CAIRO_FILTER_BILINEAR);
    cairo_paint(canvas);
    cairo_restore(canvas);
}

Layer& Rasteriser::layer(const std::string& markup, const Surroundings& surroundings, const Place& place) {
    const std::string body = surroundings.opening + markup + surroundings.closing;
    // The key holds what can differ between calls: the markup with its wrapping, the colours set
    // on the way and the files in order. The library is the same for all of them and is left out.
    std::string key = body + surroundings.paints.signature();
    for (const SvgFile* file : surroundings.files) key += file->path;
    // Looked up first because building the content is the costly part. A layer that is found keeps
    // the place of its first use for error messages.
    if (const auto found = layers_.find(key); found != layers_.end()) return found->second;
    return layers_.try_emplace(std::move(key), selfContained(body, surroundings, place), place).first->second;
}

Palette Rasteriser::paletteOf(const Surroundings& surroundings) {
    Palette palette = files_.library().palette;
    for (const SvgFile* file : surroundings.files)
        if (file != &files_.library()) palette.overlay(file->palette);
    palette.overlay(surroundings.paints);
    return palette;
}

std::optional<std::string> Rasteriser::definition(const std::string& id, const Surroundings& surroundings) {
    // The last of the surrounding files is asked first and the library last, so the nearest
    // definition wins.
    std::vector<const SvgFile*> searched(surroundings.files.rbegin(), surroundings.files.rend());
    searched.push_back(&files_.library());
    for (const SvgFile* file : searched)
        if (const auto found = file->byId.find(id); found != file->byId.end()) return found->second->markup();

    const size_t dash = id.find('-');
    if (dash == std::string::npos) return std::nullopt;
    const std::string any(kAnyColor);
    // This comes after the search for the exact id in all files, so a definition made for one
    // colour beats the general one. "ball-red-dark" is cut at the first dash and looks for
    // "ball-any"; each "-any" inside then becomes "-red-dark", which also turns "var(--any)" into
    // "var(--red-dark)".
    for (const SvgFile* file : searched)
        if (const auto found = file->byId.find(id.substr(0, dash + 1) + any); found != file->byId.end())
            return replaced(found->second->markup(), '-' + any, id.substr(dash));
    return std::nullopt;
}

std::string Rasteriser::selfContained(const std::string& body, const Surroundings& surroundings, const Place& place) {
    std::string css = files_.library().css;
    for (const SvgFile* file : surroundings.files)
        if (file != &files_.library()) css += file->css;

    // Only what the body leads to is defined: parsing would otherwise cost more than drawing.
    std::string definitions;
    std::string rules;
    std::set<std::string> defined;
    // Repeats until a pass finds no new id, since a definition may bring in classes and references
    // of its own. If the body uses #glow and that uses #soft, the first pass adds #glow, the
    // second #soft, and the third ends the loop with rules that fit all definitions.
    for (size_t before = std::string::npos; before != defined.size();) {
        before = defined.size();
        rules = rulesUsedBy(body + definitions, css);
        std::vector<std::string> ids;
        addReferences(body + definitions + rules, ids);
        for (const std::string& id : ids) {
            // The id is noted before its definition is read, so definitions that refer to each
            // other are added once and do not loop.
            if (!defined.insert(id).second) continue;
            const auto markup = definition(id, surroundings);
            if (!markup) place.fail("nothing has the id #" + id + " (used here or further down)");
            definitions += *markup;
        }
    }
    const std::string content = "<style>" + escapeXml(rules) + "</style><defs>" + definitions + "</defs>" + body;
    // Colours go in last, so that rules, definitions and body are all covered and the renderer
    // meets plain values.
    return paletteOf(surroundings).fillIn(content, place);
}

}  // namespace bake::art
