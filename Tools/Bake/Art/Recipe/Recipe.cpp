/*
 * Turns the expanded statements of a recipe into products, keyed by output path. RecipeReader
 * takes the statements in order and remembers the folder, the default drawing and the open sheet,
 * so a setting applies only to what follows it. Products are entered through add, which decides
 * whether a path may be shared, and what is to be drawn is gathered by seriesOf. The products
 * outlive the reader and collect what several recipes add.
 */
#include "Art/Recipe/Recipe.h"

#include "Art/SourcePath.h"

namespace bake::art {
namespace {

constexpr std::string_view kTwoDigits = "%02d";
constexpr std::string_view kDigits = "%d";

std::string without(std::string name, std::string_view extension) {
    if (name.ends_with(extension)) name.resize(name.size() - extension.size());
    return name;
}

class RecipeReader {
public:
    RecipeReader(Inputs& inputs, const std::string& recipe, Products& products)
        : inputs_(inputs), recipe_(recipe), products_(products) {}

    // Keywords that may have indented lines return early. The others fall through to the check at
    // the end that they have none.
    void read(const Statement& statement) {
        const std::string& keyword = statement.keyword();
        if (keyword == "frame" || keyword == "frames") return addFrames(statement);
        if (keyword == "png") return addPicture(statement);
        if (keyword == "font") return addFont(statement);

        if (keyword == "sheet")
            sheet_ = &add(ProductKind::Sheet, folder_ + without(statement.word(1), ".plist"), statement);
        else if (keyword == "preview")
            sheet_ = &add(ProductKind::Preview, "preview/" + statement.word(1), statement);
        else if (keyword == "pack")
            folder_ = statement.word(1) == "none" ? kPackageFolder : "staging/" + statement.word(1) + "/";
        else if (keyword == "svg")
            defaultSvg_ = findSource(inputs_, statement.word(1), statement.place, recipe_);
        else if (keyword == "copy")
            add(ProductKind::Copy, folder_ + statement.word(1), statement).copiedFile =
                findSource(inputs_, statement.word(2), statement.place, recipe_);
        else
            statement.place.fail("\"" + keyword + "\" is no template, and means nothing outside a picture");
        if (!statement.block.empty()) statement.place.fail("\"" + keyword + "\" takes no indented lines");
    }

private:
    static constexpr char kPackageFolder[] = "package/";

    // A path can be claimed once, except that a sheet or a preview may be named again as the same
    // kind, to add to it. An existing entry keeps its first place, which the message reports.
    // Sheets and fonts come without their extension, so a.plist and a.fnt in one folder clash as
    // "a".
    Product& add(ProductKind kind, const std::string& path, const Statement& statement) {
        if (path.find("..") != std::string::npos) statement.place.fail("\"" + path + "\" leaves its folder");
        const auto [entry, isNew] = products_.try_emplace(path, Product{kind, statement.place});
        Product& product = entry->second;
        product.recipes.insert(recipe_);
        const bool isShared = kind == product.kind && (kind == ProductKind::Sheet || kind == ProductKind::Preview);
        if (!isNew && !isShared)
            statement.place.fail(path + " is already made by " + product.place.file + ":" +
                                 std::to_string(product.place.line));
        return product;
    }

    /// The words from `source` on are the picture's first `draw`.
    Series seriesOf(const Statement& statement, size_t source) const {
        Series series{statement.place, recipe_, statement.word(1), false, {}, defaultSvg_, statement.block};
        // The draw goes in front of the indented lines: "frame a.png #part" gets a body that
        // starts with "draw #part". Without source words the body is the indented lines alone.
        if (source < statement.words.size()) {
            Statement draw{statement.place, {"draw"}};
            for (const std::string& word : statement.wordsFrom(source)) draw.words.push_back(word);
            series.body.insert(series.body.begin(), std::move(draw));
        }
        return series;
    }

    void addFrames(const Statement& statement) {
        if (!sheet_) statement.place.fail("name a sheet first");
        const bool isAnimation = statement.keyword() == "frames";
        Series series = seriesOf(statement, isAnimation ? 3 : 2);
        if (isAnimation) {
            // Has to be set before the check below, since frameName returns the name of a single
            // picture unchanged.
            series.isAnimation = true;
            series.frames = parseRange(statement.word(2), statement.place);
            // A name that frame 0 leaves unchanged holds no placeholder, so all frames would share
            // it. The count turns away a backward range such as 7..3.
            if (series.frames.count() < 1 || series.frameName(0) == series.name)
                statement.place.fail("write \"frames NAME_%02d.png FIRST..LAST\"");
        }
        sheet_->series.push_back(std::move(series));
    }

    void addPicture(const Statement& statement) {
        if (!statement.word(1).ends_with(".png")) statement.place.fail("the picture's name must end in .png");
        Product& picture = add(ProductKind::Picture, folder_ + statement.word(1), statement);
        Series& series = picture.series.emplace_back(seriesOf(statement, 2));
        // This line is a switch and nothing to draw, so it is taken out of the body. If none was
        // removed, the half size stays on.
        picture.hasHalfSize =
            std::erase_if(series.body, [](const Statement& line) { return line.keyword() == "no-half-size"; }) == 0;
    }

    void addFont(const Statement& statement) {
        Product& font = add(ProductKind::Font, folder_ + without(statement.word(1), ".fnt"), statement);
        for (const Statement& line : statement.block) {
            if (line.keyword() == "glyphs")
                font.series.push_back(seriesOf(line, 2));
            else if (line.keyword() == "spacing")
                font.spacing = static_cast<int>(line.number(1));
            else
                line.place.fail("a font holds \"glyphs\" and \"spacing\" lines");
        }
    }

    Inputs& inputs_;
    const std::string& recipe_;
    Products& products_;
    std::string folder_ = kPackageFolder;
    std::string defaultSvg_;
    // Points into products_, whose entries do not move when others are added. It is null until a
    // sheet or preview line comes, which addFrames checks.
    Product* sheet_ = nullptr;
};

}  // namespace

// Fills in the first placeholder only, and looks for %02d before %d: with %02d, frame 7 gives 07
// and frame 123 gives 123.
std::string Series::frameName(int frame) const {
    std::string text = name;
    if (!isAnimation) return text;
    const std::string number = std::to_string(frame);
    if (const size_t at = text.find(kTwoDigits); at != std::string::npos)
        return text.replace(at, kTwoDigits.size(), number.size() < 2 ? "0" + number : number);
    if (const size_t at = text.find(kDigits); at != std::string::npos) return text.replace(at, kDigits.size(), number);
    return text;
}

// Each recipe gets a new reader, so folder, default drawing and open sheet do not carry over. With
// Detail::TopLevel the blocks come empty, so fonts get no series and hasHalfSize stays true.
void readRecipe(Inputs& inputs, const std::string& recipe, Detail detail, Products& products) {
    RecipeReader reader(inputs, recipe, products);
    for (const Statement& statement : expandRecipe(inputs, recipe, detail)) reader.read(statement);
}

}  // namespace bake::art
