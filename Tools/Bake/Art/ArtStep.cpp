/*
 * Plans one job per art product and bakes each product into images and the description files that
 * go with them. Planning reads the recipes no deeper than their top level, enough to learn which
 * products there are; a job later reads its own recipes in full. A ProductBaker then builds
 * scenes, paints and trims frames, packs them into an atlas and writes the results, with contact
 * sheets beside them if a folder is set for those.
 */
#include "Art/ArtStep.h"

#include <algorithm>
#include <set>

#include "Art/Drawing/SceneBuilder.h"
#include "Art/Output/BitmapFont.h"
#include "Art/Output/ContactSheet.h"
#include "Art/SourcePath.h"
#include "Core/Files.h"
#include "Core/Syntax.h"

namespace bake {
namespace art {
namespace {

constexpr char kHalfSizeSuffix[] = "_3GS";

std::string fileName(const std::string& path) {
    // Without a slash rfind() gives npos, and npos + 1 wraps round to 0, so a bare name comes back
    // whole.
    return path.substr(path.rfind('/') + 1);
}

std::string withoutPng(const std::string& path) {
    return path.ends_with(".png") ? path.substr(0, path.rfind('.')) : path;
}

// Holds references to the job's files and to the product, so both must outlive it. Bake once per
// object: frames gather in the members, and a second round over a sheet would meet its own names
// as duplicates.
class ProductBaker {
public:
    ProductBaker(JobFiles& files, const std::string& path, const Product& product)
        : files_(files), path_(withoutPng(path)), product_(product), svgFiles_(files), painter_(svgFiles_) {}

    void bake() {
        switch (product_.kind) {
            case ProductKind::Sheet: bakeSheet(); break;
            case ProductKind::Picture: bakePicture(); break;
            case ProductKind::Font: bakeFont(); break;
            // A preview has no file of its own in the package; the contact sheets that
            // paintFrames() writes are its whole result.
            case ProductKind::Preview: paintFrames(); break;
            // bakeProduct() deals with copies before it makes a baker.
            case ProductKind::Copy: break;
        }
    }

private:
    void bakeSheet() {
        paintFrames();
        writeSheet(path_, frames_);
        writeSheet(path_ + kHalfSizeSuffix, halfFrames_);
    }

    void writeSheet(const std::string& path, const std::vector<NamedFrame>& frames) {
        // Each size is packed by itself, so the half-size atlas has a layout of its own.
        const Atlas atlas = packAtlas(frames, product_.place);
        files_.write(path + ".png", atlas.texture.toPng());
        files_.write(path + ".plist", sheetPropertyList(frames, atlas, fileName(path) + ".png"));
    }

    void bakePicture() {
        // A picture is its first series, painted at frame 0.
        const Series& series = product_.series[0];
        const Image image = painter_.paint(buildScene(series, svgFiles_, painter_), 0);
        files_.write(path_ + ".png", image.toPng());
        if (product_.hasHalfSize) files_.write(path_ + kHalfSizeSuffix + ".png", image.halved().toPng());
        writeContactSheets({{series.name, {{"", TrimmedImage::of(image)}}}});
    }

    void bakeFont() {
        for (const Series& run : product_.series) {
            // The name of a series lists its characters: a series named "0123" gives four glyphs.
            // Each is painted from a copy of the series with one more instruction, which puts in
            // the character as text.
            for (const std::string& character : splitCharacters(run.name)) {
                Series glyph = run;
                glyph.body.push_back({run.place, {"#all", "text", character}});
                addFrame(character, painter_.paint(buildScene(glyph, svgFiles_, painter_), 0), run.place);
            }
        }
        if (frames_.empty()) product_.place.fail("the font has no glyphs");
        writeContactSheets({{fileName(path_), frames_}});
        const Atlas atlas = packAtlas(frames_, product_.place);
        files_.write(path_ + ".png", atlas.texture.toPng());
        files_.write(path_ + ".fnt", fontDescription(frames_, atlas, product_.spacing, fileName(path_) + ".png"));
    }

    void paintFrames() {
        std::vector<Strip> strips;
        for (const Series& series : product_.series) {
            const Scene scene = buildScene(series, svgFiles_, painter_);
            Strip& strip = strips.emplace_back(Strip{series.name});
            // Both ends count: first 3 and last 5 give three frames.
            for (int frame = series.frames.first; frame <= series.frames.last; ++frame) {
                addFrame(series.frameName(frame), painter_.paint(scene, frame), series.place);
                // addFrame() has just put this frame at the back of frames_, so it has to run
                // first.
                strip.frames.push_back({std::to_string(frame), frames_.back().picture});
            }
        }
        // Before packing, so that a sheet that overflows can be looked at.
        writeContactSheets(strips);
    }

    void addFrame(const std::string& name, const Image& image, const Place& place) {
        // The set spans all series of the product, so two series cannot make the same frame name,
        // nor two runs of a font the same glyph.
        if (!names_.insert(name).second) place.fail(fileName(path_) + " already has \"" + name + "\"");
        frames_.push_back({name, TrimmedImage::of(image)});
        // Halved before trimming, so the half-size frame is trimmed by its own pixels.
        if (product_.kind == ProductKind::Sheet) halfFrames_.push_back({name, TrimmedImage::of(image.halved())});
    }

    void writeContactSheets(const std::vector<Strip>& strips) const {
        const std::string& folder = files_.folders().contactSheets;
        if (folder.empty()) return;
        // Drops the first folder and joins the rest with dashes, so that all sheets fit in one
        // flat folder: "a/b/c" gives "b-c.png", and its second page "b-c-2.png".
        std::string name = path_.substr(path_.find('/') + 1);
        std::ranges::replace(name, '/', '-');
        int number = 0;
        for (const Image& page : drawContactSheets(strips)) {
            const std::string suffix = ++number == 1 ? "" : "-" + std::to_string(number);
            writeFileAtomically(folder + "/" + name + suffix + ".png", page.toPng());
        }
    }

    JobFiles& files_;
    std::string path_;
    const Product& product_;
    // Must stay above painter_, which is constructed from it, since members are built in the order
    // of declaration.
    SvgFiles svgFiles_;
    Painter painter_;
    std::set<std::string> names_;
    std::vector<NamedFrame> frames_;
    std::vector<NamedFrame> halfFrames_;
};

void bakeProduct(JobFiles& files, const std::string& path, const std::set<std::string>& recipes) {
    Products products;
    // A product may draw on several recipes, so all of them are read before it is looked up.
    for (const std::string& recipe : recipes) readRecipe(files, recipe, Detail::Everything, products);
    const Product& product = products.at(path);
    if (product.kind != ProductKind::Copy) return ProductBaker(files, path, product).bake();
    const std::string bytes = files.read(product.copiedFile);
    // Checked before writing, so that a malformed property list fails the job and is not passed
    // on.
    if (path.ends_with(".plist")) checkXml(product.copiedFile, bytes);
    files.write(path, bytes);
}

}  // namespace
}  // namespace art

std::vector<Job> planArt(Inputs& inputs) {
    using namespace art;
    Products products;
    std::vector<Job> jobs;
    for (const std::string& recipe : inputs.list(kArtFolder, ".art")) {
        try {
            readRecipe(inputs, recipe, Detail::TopLevel, products);
        } catch (const BakeError& error) {
            // The bake fails, but one broken recipe does not keep the others from being worked on.
            jobs.push_back({recipe, [error](JobFiles&) { throw error; }, "", false, true});
        }
    }
    for (const auto& [path, product] : products) {
        // Without a folder for contact sheets a preview would paint frames and write nothing.
        if (product.kind == ProductKind::Preview && inputs.folders().contactSheets.empty()) continue;
        std::string key;
        // The line end keeps neighbouring names apart, so that "ab", "c" and "a", "bc" give
        // different keys.
        for (const std::string& recipe : product.recipes) key += recipe + '\n';
        // The job takes copies of the path and the recipe names, since products is gone by the
        // time it runs.
        jobs.push_back(
            {path, [path = path, recipes = product.recipes](JobFiles& files) { bakeProduct(files, path, recipes); },
             key, true});
    }
    return jobs;
}

}  // namespace bake
