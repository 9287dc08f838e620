/*
 * Turns elements of SVG files into a tree of parts that recipes can pose. PartMaker copies an
 * element and what is drawn below it, reads placement attributes into fields, and puts the target
 * of a <use> in as a child, from the same file, another file or the library. Copying and resolving
 * call each other, with a shared depth count to end circles. The finished tree can be searched by
 * name with collect or written back as SVG with markup.
 */
#include "Art/Drawing/Part.h"

#include <algorithm>

namespace bake::art {
namespace {

constexpr int kMaxDepth = 100;
// A <symbol> is missing here on purpose of the copy below: as a child it is skipped, and it shows
// up only when something refers to it.
constexpr std::string_view kDrawnTags[] = {"g",       "svg",  "use",  "path",     "rect",   "circle",
                                           "ellipse", "line", "text", "polyline", "polygon"};

std::optional<double> takeNumber(Element& element, const std::string& name) {
    const std::vector<double> numbers = parseNumbers(element.take(name));
    return numbers.empty() ? std::nullopt : std::optional(numbers[0]);
}

Matrix takePosition(Element& element) {
    return Matrix::move(takeNumber(element, "x").value_or(0), takeNumber(element, "y").value_or(0));
}

/// Maps a page onto the box of that size at the origin, centred and keeping its shape.
Matrix fitting(const Box& page, double width, double height) {
    // The smaller ratio wins, so the page fits both ways. A 100 by 50 page in a 200 by 200 box
    // gets scale 2 and fills the middle, from y 50 to 150.
    const double scale = std::min(width / page.width, height / page.height);
    return Matrix::move(width / 2, height / 2) * Matrix::scale(scale, scale) *
           Matrix::move(-page.center().x, -page.center().y);
}

class PartMaker {
public:
    explicit PartMaker(SvgFiles& files) : files_(files) {}

    Part referenced(const SvgFile& file, const std::string& id, const Place& namedAt) {
        const auto found = file.byId.find(id);
        if (!id.empty() && found == file.byId.end()) namedAt.fail(file.path + " has no #" + id);
        Part part = copy(file, id.empty() ? file.root : *found->second, false);
        // An element that is asked for by name is shown even if it has display "none". Hidden
        // parts below it stay hidden.
        part.isHidden = false;
        return part;
    }

private:
    Part copy(const SvgFile& file, const Element& source, bool isOnItsPage) {
        // The count covers plain nesting as well as <use> steps, and drops again when a copy is
        // done.
        if (++depth_ > kMaxDepth) file.placeOf(source).fail("a <use> shows itself");
        Part part{.file = &file, .element = {source.tag, source.attributes, "", {}, source.line}};
        Element& element = part.element;
        part.id = element.take("id");
        part.transform = Matrix::parse(element.take("transform"), part.place());
        part.isHidden = element.take("display") == "none";
        if (const auto pivot = parseNumbers(element.take("data-pivot")); pivot.size() == 2)
            part.pivot = {pivot[0], pivot[1]};
        if (element.attribute("style").find("--") != std::string::npos) {
            // The added ";" ends the last declaration, which extractFrom would otherwise leave in
            // the style. If the style only uses variables, paints stays empty and the part does
            // not count as posed.
            element.attributes["style"] = part.paints.extractFrom(element.attribute("style") + ";");
            part.isPosed = !part.paints.signature().empty();
        }

        if (source.tag == "use") {
            resolveUse(part);
        } else if (source.tag == "g" || source.tag == "svg" || source.tag == "symbol") {
            if (source.tag != "g") readPage(part, isOnItsPage);
            element.tag = "g";
            for (const Element& child : source.children)
                if (std::ranges::count(kDrawnTags, child.tag) > 0) part.children.push_back(copy(file, child, true));
        } else {
            element.children = source.children;
        }
        --depth_;
        return part;
    }

    static void readPage(Part& part, bool isOnItsPage) {
        Element& element = part.element;
        // The position is taken out even when it is not applied, so that x and y do not linger on
        // the resulting <g>.
        const Matrix position = takePosition(element);
        const std::vector<double> view = parseNumbers(element.take("viewBox"));
        const bool hasView = view.size() == 4;
        const double width = takeNumber(element, "width").value_or(hasView ? view[2] : 0);
        const double height = takeNumber(element, "height").value_or(hasView ? view[3] : 0);
        if (isOnItsPage) part.transform = part.transform * position;
        // Without a usable size there is no page, and nothing is scaled.
        if (width <= 0 || height <= 0) return;
        part.page = hasView ? Box{view[0], view[1], view[2], view[3]} : Box{0, 0, width, height};
        part.transform = part.transform * fitting(*part.page, width, height);
    }

    void resolveUse(Part& use) {
        Element& element = use.element;
        const std::string target = element.take("href");
        const size_t hash = target.find('#');
        const std::string id = hash == std::string::npos ? "" : target.substr(hash + 1);
        const SvgFile* file = use.file;
        // "#id" means this file first, then the library. "file#id" names another file, and a
        // target without "#" means that file's whole drawing.
        if (hash != 0)
            file = &files_.find(target.substr(0, hash), use.place());
        else if (!file->byId.contains(id) && files_.library().byId.contains(id))
            file = &files_.library();

        element.tag = "g";
        // The position goes in after the element's own transform, so x and y count in the
        // transformed coordinates.
        use.transform = use.transform * takePosition(element);
        Part& shown = use.children.emplace_back(referenced(*file, id, use.place()));
        const auto width = takeNumber(element, "width");
        const auto height = takeNumber(element, "height");
        // A size on the <use> replaces the shown page's whole transform, including the fit to its
        // own size, instead of adding to it.
        if (shown.page && width && height) shown.transform = fitting(*shown.page, *width, *height);
        if (shown.id == use.id) shown.id.clear();
        // The pivot moves into the coordinates of the <use>, so this has to follow the fitting
        // above.
        if (shown.pivot && !use.pivot) use.pivot = shown.transform.map(*shown.pivot);
    }

    SvgFiles& files_;
    int depth_ = 0;
};

}  // namespace

// A match is not searched any further, so a part of the same name inside it is not listed. The
// pointers lead into the children vectors and break when those grow or shrink.
void Part::collect(const std::string& name, std::vector<Part*>& found) {
    for (Part& child : children) {
        if (child.id == name)
            found.push_back(&child);
        else
            child.collect(name, found);
    }
}

std::string Part::markup() const {
    if (isHidden) return "";
    std::string text = element.markup();
    if (isGroup()) {
        text = element.openingTag();
        for (const Part& child : children) text += child.markup();
        text += "</g>";
    }
    const Matrix& m = transform;
    if (m.xx == 1 && m.yx == 0 && m.xy == 0 && m.yy == 1 && m.x0 == 0 && m.y0 == 0) return text;
    // The attribute goes right behind the tag name, at index 5 for "<rect". The element holds no
    // second one, since copying took it out.
    return text.insert(1 + element.tag.size(), " transform=\"" + m.text() + '"');
}

Part makePart(SvgFiles& files, const SvgFile& file, const std::string& id, const Place& namedAt) {
    return PartMaker(files).referenced(file, id, namedAt);
}

}  // namespace bake::art
