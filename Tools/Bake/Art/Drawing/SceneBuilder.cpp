/*
 * Builds a tree of parts under one root by carrying out a series' lines in order. Top-level size
 * lines are applied first; then run walks the lines, handing down a scope that when and within
 * change for their blocks. A draw line adds copies of a subtree to the groups that select finds,
 * while the other lines look parts up by name and change them in place. Order therefore matters: a
 * line reaches only what earlier ones have drawn.
 */
#include "Art/Drawing/SceneBuilder.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace bake::art {
namespace {

constexpr int kMaxSide = 2048;
constexpr char kWholePicture[] = "all";

/// What `when` and `within` narrow down.
struct Scope {
    // Limits motions alone: drawings, paints, costumes and only lines ignore it.
    FrameRange frames;
    // Empty, or a path that ends in a slash, such as #body/#arm/, so that a selector can follow
    // directly.
    std::string within;
};

struct DrawOptions {
    std::string name;
    std::string parent;
    std::optional<Point> position;
    double scale = 1;
    double turn = 0;
    bool isFlipped = false;
    bool isBehind = false;
};

DrawOptions readDrawOptions(const Statement& draw) {
    DrawOptions options;
    // Words 0 and 1 are the keyword and the source. Each option moves i past its own values, so
    // "at 10 20" uses up three words.
    for (size_t i = 2; i < draw.words.size(); ++i) {
        const std::string& option = draw.words[i];
        if (option == "as") {
            options.name = draw.word(++i);
            if (options.name.starts_with('#')) options.name.erase(0, 1);
        } else if (option == "in") {
            options.parent = draw.word(++i);
        } else if (option == "at") {
            options.position = {draw.number(i + 1), draw.number(i + 2)};
            i += 2;
        } else if (option == "scale") {
            options.scale = draw.number(++i);
        } else if (option == "turn") {
            options.turn = draw.number(++i);
        } else if (option == "flip") {
            options.isFlipped = true;
        } else if (option == "behind") {
            options.isBehind = true;
        } else {
            draw.place.fail("a drawing takes as, in, at, scale, turn, flip and behind, not \"" + option + "\"");
        }
    }
    return options;
}

/// Splits a text at a character, or a list of words at a word. Empty pieces are left out.
template <class Sequence, class Separator>
std::vector<Sequence> splitAt(const Sequence& whole, const Separator& separator) {
    std::vector<Sequence> pieces;
    for (auto start = whole.begin(); start != whole.end();) {
        const auto end = std::find(start, whole.end(), separator);
        if (end != start) pieces.emplace_back(start, end);
        // Steps over the separator but never past the end: "a,,b," gives a and b.
        start = end == whole.end() ? end : end + 1;
    }
    return pieces;
}

/// Leaves out all but the kept parts and the groups that lead to them. Says whether any is in here.
bool keepOnly(Part& part, const std::vector<Part*>& kept) {
    // A kept part stays as it is, with everything inside it, so the search stops here.
    if (std::ranges::count(kept, &part) > 0) return true;
    // The loop goes on after a match, because each child has to be marked by itself.
    bool holdsAny = false;
    for (Part& child : part.children) {
        if (keepOnly(child, kept))
            holdsAny = true;
        else
            child.isLeftOut = true;
    }
    return holdsAny;
}

class SceneBuilder {
public:
    SceneBuilder(const Series& series, SvgFiles& files, Painter& painter)
        : series_(series), files_(files), painter_(painter) {}

    Scene build() {
        scene_.root.id = kWholePicture;
        scene_.isAnimated = series_.frames.count() > 1;
        // Sizes count wherever they stand among the top-level lines, so that even the first
        // drawing is centred on the final picture. The last one wins.
        for (const Statement& line : series_.body)
            if (line.keyword() == "size") setSize(line.number(1), line.number(2), line.place);
        run(series_.body, {series_.frames, ""});
        if (scene_.width == 0) series_.place.fail("this picture needs a drawing or a size");
        return std::move(scene_);
    }

private:
    // Rounds before it checks: 2048.4 passes as 2048, and 0.4 fails as 0. A width of 0 can thus
    // mean "not yet known" elsewhere.
    void setSize(double width, double height, const Place& place) {
        scene_.width = static_cast<int>(std::lround(width));
        scene_.height = static_cast<int>(std::lround(height));
        if (std::min(scene_.width, scene_.height) < 1 || std::max(scene_.width, scene_.height) > kMaxSide)
            place.fail("a picture's sides must be 1 to 2048 pixels: give the drawing a box, or the picture a size");
        scene_.root.page = Box{0, 0, double(scene_.width), double(scene_.height)};
    }

    void run(const std::vector<Statement>& lines, const Scope& scope) {
        for (const Statement& line : lines) {
            const std::string& keyword = line.keyword();
            if (keyword == "when") {
                // An inner when replaces the range of the outer one; the two are not intersected.
                run(line.block, {parseRange(line.word(1), line.place), scope.within});
            } else if (keyword == "within") {
                run(line.block, {scope.frames, scope.within + line.word(1) + "/"});
            } else if (!line.block.empty()) {
                line.block[0].place.fail("this line is indented too far");
            } else if (keyword.starts_with('#')) {
                pose(select(keyword, scope, line.place), line.wordsFrom(1), scope, line.place);
            } else if (keyword == "paint") {
                // Keeps the word paint in the clause, since pose reads the verb from there.
                pose(select(kWholePicture, scope, line.place), line.words, scope, line.place);
            } else if (keyword == "draw") {
                draw(line, scope);
            } else if (keyword == "only") {
                // The names of the whole line are gathered first, or the parts of one name would
                // leave out those of another.
                std::vector<Part*> kept;
                for (const std::string& word : line.wordsFrom(1))
                    std::ranges::copy(select(word, scope, line.place), std::back_inserter(kept));
                // Inside a within block this yields the parts of that scope, so nothing outside
                // them is touched. Marks are not cleared here: a later only line cannot bring a
                // part back, but a later drawing starts unmarked by this one.
                for (Part* whole : select(kWholePicture, scope, line.place)) keepOnly(*whole, kept);
            } else if (keyword != "size") {
                line.place.fail("\"" + keyword + "\" is no template, and means nothing in a picture");
            }
        }
    }

    /// "#a,#b" is both; "#a/b" is every b inside an a; "#a?" may be absent.
    std::vector<Part*> select(const std::string& selector, const Scope& scope, const Place& place) {
        std::vector<Part*> selected;
        for (const std::string& path : splitAt(selector, ',')) {
            // Each path starts again from the root, led by the scope: within #body, "#arm,#leg"
            // means #body/#arm and #body/#leg.
            std::vector<Part*> parts{&scene_.root};
            for (std::string name : splitAt(scope.within + path, '/')) {
                std::erase_if(name, [](char letter) { return letter == '#' || letter == '?'; });
                // This name is no step down; it keeps the parts found so far, at first the root.
                if (name == kWholePicture) continue;
                std::vector<Part*> inner;
                for (Part* part : parts) part->collect(name, inner);
                parts = std::move(inner);
            }
            // A question mark at the end excuses the whole path, whichever step found nothing.
            if (parts.empty() && !path.ends_with('?')) place.fail("the picture has no part " + scope.within + path);
            selected.insert(selected.end(), parts.begin(), parts.end());
        }
        // These point into the tree itself, and adding or replacing children can invalidate them,
        // so each line selects afresh. A part that two paths name is in here twice.
        return selected;
    }

    void pose(const std::vector<Part*>& parts, std::span<const std::string> words, const Scope& scope,
              const Place& place) {
        // splitAt drops empty clauses, so clause[0] exists even after a stray semicolon.
        for (const std::span<const std::string> clause : splitAt(words, ";")) {
            for (Part* part : parts) {
                part->isPosed = true;
                if (clause[0] == "paint")
                    paint(*part, clause.subspan(1), place);
                else if (clause[0] == "wear" && clause.size() == 2)
                    wear(*part, files_.find(clause[1], place, series_.recipe), place);
                else
                    part->motions.emplace_back(clause, scope.frames, place);
            }
        }
    }

    static void paint(Part& part, std::span<const std::string> pairs, const Place& place) {
        if (pairs.empty() || pairs.size() % 2 != 0) place.fail("write \"paint NAME COLOUR\"");
        for (size_t i = 0; i < pairs.size(); i += 2) part.paints.set(pairs[i], pairs[i + 1]);
    }

    /// Each named top-level group of the costume replaces what is inside the parts of its name.
    void wear(Part& wearer, const SvgFile& costume, const Place& place) {
        wearer.paints.overlay(costume.palette);
        for (const Part& piece : makePart(files_, costume, "", place).children) {
            if (piece.id.empty()) continue;
            std::vector<Part*> slots;
            // A piece without a namesake in the wearer is passed over; one with several fills each
            // with a copy.
            wearer.collect(piece.id, slots);
            for (Part* slot : slots) {
                if (!slot->isGroup()) slot->place().fail("#" + slot->id + " must be a group for a costume to fill it");
                slot->children = {piece};
                // The slot already bears this name. Keeping it on the copy too would make one
                // selector find both.
                slot->children[0].id.clear();
                if (piece.pivot) slot->pivot = piece.transform.map(*piece.pivot);
            }
        }
    }

    void draw(const Statement& line, const Scope& scope) {
        const std::string& source = line.word(1);
        // "hat#brim" is one part of a file, "hat" all of it, and "#brim" a part of the default
        // drawing or the library.
        const size_t hash = source.find('#');
        const std::string id = hash == std::string::npos ? "" : source.substr(hash + 1);
        const SvgFile& file =
            hash == 0 ? fileHolding(id) : files_.find(source.substr(0, hash), line.place, series_.recipe);
        const DrawOptions options = readDrawOptions(line);

        Part drawn = makePart(files_, file, id, line.place);
        const std::optional<Box> page = drawn.page ? std::optional(drawn.transform.map(*drawn.page)) : std::nullopt;
        // Without a size line the first drawing decides: a 100 x 60 page at scale 2 makes a
        // picture of 200 x 120. A part that has no page borrows that of its whole file.
        if (scene_.width == 0) {
            const Part whole = page ? Part{} : makePart(files_, file, "", line.place);
            const Box box = page ? *page : whole.transform.map(whole.page.value_or(Box{}));
            setSize(box.width * options.scale, box.height * options.scale, line.place);
            // The picture now shows the file's page, so the part also takes the file's transform
            // to lie where it does there.
            if (!page && !options.position) drawn.transform = whole.transform * drawn.transform;
        }

        // The holder is posed in the picture's own directions and pixels, however the drawing is placed inside it.
        Part holder{.id = options.name.empty() ? std::exchange(drawn.id, "") : options.name, .file = &file};
        // The point that scaling, flipping and turning leave in place.
        const Point anchor = drawn.pivot ? drawn.transform.map(*drawn.pivot)
                             : page      ? page->center()
                                         : drawn.transform.map(painter_.measure(drawn).center());
        // The rightmost matrix acts first, so the drawing is mirrored and scaled before it is
        // turned.
        const Matrix change = Matrix::turn(options.turn) *
                              Matrix::scale(options.isFlipped ? -options.scale : options.scale, options.scale);
        const std::string parent = options.parent.empty() ? kWholePicture : options.parent;
        // By default the drawing stays where its own coordinates put it. With a position, the
        // anchor goes there. A page drawn straight into the picture is centred instead: at scale
        // 2, page centre (50, 30) lands on (100, 60) of a 200 x 120 picture.
        Matrix placing = change.about(anchor);
        if (options.position)
            placing =
                Matrix::move(options.position->x, options.position->y) * change * Matrix::move(-anchor.x, -anchor.y);
        else if (page && options.parent.empty() && scope.within.empty())
            placing = Matrix::move(scene_.width / 2.0, scene_.height / 2.0) * change *
                      Matrix::move(-page->center().x, -page->center().y);
        holder.pivot = placing.map(anchor);
        drawn.transform = placing * drawn.transform;
        // Unless "as" named the holder, it has taken over the drawing's id, so that a selector
        // finds the holder and not the drawing inside it.
        holder.children.push_back(std::move(drawn));

        for (Part* group : select(parent, scope, line.place)) {
            if (!group->isGroup()) line.place.fail(parent + " is not a group");
            group->children.insert(options.isBehind ? group->children.begin() : group->children.end(), holder);
        }
    }

    const SvgFile& fileHolding(const std::string& id) {
        // The series' own drawing goes before the library, and is also the answer when neither has
        // the id.
        const SvgFile& own = series_.defaultSvg.empty() ? files_.library() : files_.load(series_.defaultSvg);
        return own.byId.contains(id) || !files_.library().byId.contains(id) ? own : files_.library();
    }

    const Series& series_;
    SvgFiles& files_;
    Painter& painter_;
    Scene scene_;
};

}  // namespace

Scene buildScene(const Series& series, SvgFiles& files, Painter& painter) {
    return SceneBuilder(series, files, painter).build();
}

}  // namespace bake::art
