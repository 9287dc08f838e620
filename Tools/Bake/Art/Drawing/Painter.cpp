/*
 * Paints one frame of a scene by walking its tree of parts, and measures parts where a pose
 * depends on their size. The scene, canvas and frame are shared through members for the length of
 * a paint() call, while matrix, text and surroundings are handed down by value, so siblings do not
 * affect each other. Neighbouring children without poses are joined into one piece of markup and
 * drawn as a single layer. Fading, tinting, blending and clipping act on a finished Cairo group.
 */
#include "Art/Drawing/Painter.h"

#include <algorithm>
#include <cmath>

namespace bake::art {
namespace {

/// A part squeezed to less than this share of its area is not drawn; Cairo refuses a flat matrix.
constexpr double kMinArea = 1e-4;

/// Whether a part can share a layer with its neighbours from the same file.
bool isPlain(const Part& part, const SvgFile* file) {
    // Holds for the whole subtree: one posed part deep inside is enough to have the branch painted
    // part by part.
    return !part.isPosed && !part.isLeftOut && part.file == file &&
           std::ranges::all_of(part.children, [&](const Part& child) { return isPlain(child, file); });
}

void enter(const Part& part, Surroundings& surroundings) {
    if (part.file && (surroundings.files.empty() || surroundings.files.back() != part.file)) {
        // Moves the file to the back and keeps it listed once: after files a and b, entering a
        // again gives b, a.
        std::erase(surroundings.files, part.file);
        surroundings.files.push_back(part.file);
    }
    surroundings.paints.overlay(part.paints);
}

void wrap(const Element& group, Surroundings& surroundings) {
    if (group.attributes.empty()) return;
    surroundings.opening += group.openingTag();
    // All closing tags are alike, so adding at the end is right at any depth.
    surroundings.closing += "</g>";
}

Element withText(Element element, const std::optional<std::string>& text) {
    // Replaces all children, so nested spans and their own attributes go as well.
    if (text && element.tag == "text") element.children = {Element{.text = *text}};
    return element;
}

/// The part with that text in all of its `<text>` elements.
Part withText(Part part, const std::string& text) {
    part.element = withText(std::move(part.element), text);
    for (Part& child : part.children) child = withText(std::move(child), text);
    return part;
}

}  // namespace

Image Painter::paint(const Scene& scene, int frame) {
    Image image(scene.width, scene.height);
    const Canvas canvas = image.canvas();
    // These point at the caller's scene and at a canvas local to this call, so they are good until
    // it returns.
    scene_ = &scene;
    canvas_ = canvas.get();
    frame_ = frame;
    paintPart(scene.root, {}, false);
    return image;
}

// Gives the bounds in the part's own coordinates, before its transform, which the caller applies.
// Motions play no part, so the result is the size at rest.
Box Painter::measure(const Part& part, const Surroundings& outer) {
    Surroundings surroundings = outer;
    enter(part, surroundings);
    if (!part.isGroup()) return rasteriser_.layer(part.element.markup(), surroundings, part.place()).bounds();
    wrap(part.element, surroundings);
    Box bounds;
    std::string plain;
    for (const Part& child : part.children) {
        // Order makes no difference to a union, so all plain children are measured together at the
        // end, even if others stand between them.
        if (isPlain(child, part.file))
            plain += child.markup();
        else if (!child.isHidden)
            bounds = bounds.unitedWith(child.transform.map(measure(child, surroundings)));
    }
    return plain.empty() ? bounds : bounds.unitedWith(rasteriser_.layer(plain, surroundings, part.place()).bounds());
}

// Read from right to left: the pose scales, skews and turns the part about its pivot, then the
// part's own transform acts, and the pose's move comes last, along the axes of the parent.
Matrix Painter::posedTransform(const Part& part, const Pose& pose, const Context& context) {
    // Kept as a function because measuring needs the rasteriser; it runs just when a width limit
    // or a missing pivot calls for it.
    const auto bounds = [&] {
        return context.text ? measure(withText(part, *context.text), context.surroundings)
                            : measure(part, context.surroundings);
    };
    // Shrinks but does not enlarge: 200 wide with a limit of 150 gives 0.75, and 100 wide stays at
    // 1. The lower bound of 1.0 keeps an empty part from dividing by zero.
    const double fit = pose.maxWidth ? std::min(1.0, *pose.maxWidth / std::max(bounds().width, 1.0)) : 1;
    Matrix change = Matrix::turn(pose.turn) * Matrix::skew(pose.skewX, pose.skewY) *
                    Matrix::scale(pose.scaleX * fit, pose.scaleY * fit);
    // With no scale, skew or turn the pivot has no effect and is not looked for.
    if (change.xx != 1 || change.yy != 1 || change.xy != 0 || change.yx != 0) {
        // The part's own pivot goes first, then the center of its page, then a share of its
        // measured bounds. A pose that ignores the part's pivot uses its own, or else the share.
        std::optional<Point> pivot = pose.ignoresOwnPivot ? pose.pivot : part.pivot;
        if (!pivot && !pose.ignoresOwnPivot && part.page) pivot = part.page->center();
        change = change.about(pivot ? *pivot : bounds().at(pose.pivotShare));
    }
    return Matrix::move(pose.x, pose.y) * part.transform * change;
}

void Painter::paintPart(const Part& part, Context context, bool isPicked) {
    Pose pose;
    for (const Motion& motion : part.motions) motion.apply(frame_, pose);
    // A visibility set by a motion wins over both being picked and being hidden; without one, a
    // picked part shows even if it is hidden. Nothing brings back a part that is left out.
    if (part.isLeftOut || !pose.isVisible.value_or(isPicked || !part.isHidden) || pose.opacity == 0) return;

    // Settled before the transform, which may have to measure the part with this text.
    if (pose.text) context.text = pose.text;
    context.matrix = context.matrix * posedTransform(part, pose, context);
    // Once set this stays set for everything below, since children move along with their parent.
    context.isMoving |= scene_->isAnimated && pose.isTransformed;
    const Matrix& matrix = context.matrix;
    if (std::abs(matrix.xx * matrix.yy - matrix.xy * matrix.yx) < kMinArea) return;
    enter(part, context.surroundings);

    Element element = withText(part.element, context.text);
    for (const auto& [name, value] : pose.attributes) element.attributes[name] = value;
    // A group fades and clips as a whole, whatever moves inside it.
    const std::string clipPath = part.isGroup() ? element.take("clip-path") : "";
    // Taken out of the element so that it is not applied again in the markup: 0.5 here and 0.5 in
    // the pose give 0.25. An absent attribute yields no numbers and changes nothing.
    for (const double opacity : parseNumbers(element.take("opacity"))) pose.opacity *= opacity;

    // A child that blends should mix with its siblings in this part's own group, not with what is
    // already on the canvas.
    const bool blendsInside = std::ranges::any_of(
        part.children, [&](const Part& child) { return std::ranges::any_of(child.motions, &Motion::blends); });
    const bool needsGroup =
        pose.opacity < 1 || pose.tint > 0 || pose.blend != CAIRO_OPERATOR_OVER || !clipPath.empty() || blendsInside;
    if (needsGroup) cairo_push_group(canvas_);
    if (part.isGroup()) {
        wrap(element, context.surroundings);
        paintChildren(part, pose, context);
    } else {
        paintLayer(element.markup(), context, part.place());
    }
    if (!needsGroup) return;

    if (!clipPath.empty()) clipGroup(clipPath, context, part.place());
    if (pose.tint > 0) {
        const Color color = rasteriser_.paletteOf(context.surroundings).color(pose.tintColor, pose.place);
        // ATOP colors just where the group already has paint, so the tint keeps to the clipped
        // shape.
        cairo_set_operator(canvas_, CAIRO_OPERATOR_ATOP);
        cairo_set_source_rgba(canvas_, color.red, color.green, color.blue, pose.tint);
        cairo_paint(canvas_);
    }
    cairo_pop_group_to_source(canvas_);
    cairo_set_operator(canvas_, pose.blend);
    cairo_paint_with_alpha(canvas_, pose.opacity);
    // The canvas is shared by the whole walk, so the next part must find the usual operator again.
    cairo_set_operator(canvas_, CAIRO_OPERATOR_OVER);
}

void Painter::paintChildren(const Part& group, const Pose& pose, const Context& context) {
    const std::string& picked = pose.pickedChild;
    // A picked name must belong to a child, except "none", which leaves out the children with
    // other ids. Children without an id are painted in either case.
    if (!picked.empty() && picked != "none" && std::ranges::count(group.children, picked, &Part::id) == 0)
        pose.place.fail("#" + group.id + " has no child #" + picked);

    std::string run;
    const Part* firstOfRun = nullptr;
    const auto finishRun = [&] {
        if (!run.empty()) paintLayer(run, context, firstOfRun->place());
        run.clear();
    };
    for (const Part& child : group.children) {
        const bool isChoice = !picked.empty() && !child.id.empty();
        if (isChoice && child.id != picked) continue;
        if (!isChoice && isPlain(child, group.file)) {
            if (run.empty()) firstOfRun = &child;
            run += context.text ? withText(child, *context.text).markup() : child.markup();
        } else {
            // What has been gathered lies beneath this child, so it must reach the canvas first.
            finishRun();
            paintPart(child, context, isChoice);
        }
    }
    // The last run has no child after it that would set it off.
    finishRun();
}

void Painter::paintLayer(const std::string& markup, const Context& context, const Place& place) {
    Layer& layer = rasteriser_.layer(markup, context.surroundings, place);
    if (context.isMoving)
        layer.drawMoving(canvas_, context.matrix);
    else
        layer.drawExactly(canvas_, context.matrix, {0, 0, scene_->width, scene_->height});
}

void Painter::clipGroup(const std::string& clipPath, const Context& context, const Place& place) {
    const size_t hash = clipPath.find('#');
    // Cuts the id out of the reference: "url(#mask)" gives "mask".
    const auto definition =
        rasteriser_.definition(clipPath.substr(hash + 1, clipPath.find(')') - hash - 1), context.surroundings);
    if (!definition) place.fail("there is no clip path " + clipPath);
    Element shapes = parseElements(place.file, *definition);
    // Shapes in a clip path are not painted by themselves; in a plain group they are.
    shapes.tag = "g";
    shapes.attributes.erase("id");

    Context bare = context;
    // Without the tags of the outer groups, whose attributes could otherwise alter the mask.
    bare.surroundings.opening = bare.surroundings.closing = "";
    cairo_push_group(canvas_);
    paintLayer(shapes.markup(), bare, place);
    cairo_pop_group_to_source(canvas_);
    // DEST_IN keeps the paint of the group below in proportion to the mask's alpha, so paintPart()
    // calls this while its own group is still open.
    cairo_set_operator(canvas_, CAIRO_OPERATOR_DEST_IN);
    cairo_paint(canvas_);
}

}  // namespace bake::art
