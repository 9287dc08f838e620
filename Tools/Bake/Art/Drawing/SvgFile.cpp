/*
 * Loads SVG files on demand and keeps each, indexed by id, with its style sheets split into
 * variables and remaining CSS. Searches by name are remembered too, and end in the same load.
 */
#include "Art/Drawing/SvgFile.h"

#include "Art/SourcePath.h"

namespace bake::art {
namespace {

constexpr char kLibrary[] = "Art/Shared/library.svg";

void index(SvgFile& file, const Element& element) {
    if (element.tag == "style")
        for (const Element& text : element.children) file.css += file.palette.extractFrom(text.text);
    // Parts of different pictures in one file may share a name; a reference means the first.
    if (const std::string& id = element.attribute("id"); !id.empty()) file.byId.try_emplace(id, &element);
    for (const Element& child : element.children) index(file, child);
}

}  // namespace

const SvgFile& SvgFiles::load(const std::string& path) {
    // Elements are indexed by address, so the file is parsed in its final place; a map never moves
    // its entries.
    const auto [entry, isNew] = files_.try_emplace(path);
    SvgFile& file = entry->second;
    if (isNew) {
        file.path = path;
        file.root = parseElements(path, inputs_.read(path));
        if (file.root.tag != "svg") throw BakeError(path, file.root.line, "this is not an SVG drawing");
        index(file, file.root);
    }
    return file;
}

const SvgFile& SvgFiles::find(const std::string& name, const Place& namedAt, const std::string& recipe) {
    // The result may depend on who asks, so the asking file and the recipe belong to the key.
    std::string& path = foundPaths_[name + '\n' + namedAt.file + '\n' + recipe];
    if (path.empty()) path = findSource(inputs_, name, namedAt, recipe);
    return load(path);
}

const SvgFile& SvgFiles::library() {
    return load(kLibrary);
}

}  // namespace bake::art
