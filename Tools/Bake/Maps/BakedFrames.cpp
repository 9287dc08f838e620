/*
 * Indexes the frames by name from the baked sheets' property lists on construction, then paints
 * them from the pictures beside those lists. A picture is loaded when a frame of it is first
 * painted, and kept for later ones.
 */
#include "Maps/BakedFrames.h"

#include <sstream>

namespace bake::maps {
namespace {

constexpr const char* kSheetFolders[] = {"package/Terrain", "package/Item", "package/Credit"};
constexpr std::string_view kKeyTag = "<key>";

}  // namespace

BakedFrames::BakedFrames(Inputs& inputs) : inputs_(inputs) {
    for (const char* folder : kSheetFolders) {
        for (const std::string& path : inputs.listBaked(folder, ".plist")) {
            if (!path.ends_with("_3GS.plist")) readSheet(path);
        }
    }
}

/// The art step writes each frame on a line of its own.
void BakedFrames::readSheet(const std::string& path) {
    std::istringstream lines(inputs_.readBaked(path));
    for (std::string line; std::getline(lines, line);) {
        if (line.find("<key>trimTop</key>") == std::string::npos) continue;
        const auto field = [&](const std::string& key) {
            const std::string opening = "<key>" + key + "</key><integer>";
            // `stoi` stops at the "<" that follows the digits, so the rest of the line does no
            // harm.
            return std::stoi(line.substr(line.find(opening) + opening.size()));
        };
        // The name is the first key, at the very start of the line: in "<key>a.png</key>" it
        // begins at 5 and the closing tag is at 10, which leaves five characters.
        frames_[line.substr(kKeyTag.size(), line.find("</key>") - kKeyTag.size())] = {
            path.substr(0, path.rfind('.')) + ".png",
            {field("x"), field("y"), field("width"), field("height")},
            field("trimLeft"),
            field("trimTop")};
    }
}

// The map keeps ownership, so the pointer is good for as long as this object lives.
cairo_surface_t* BakedFrames::texture(const std::string& path) {
    if (!textures_.contains(path)) {
        const std::string file = inputs_.folders().output + "/" + path;
        textures_.emplace(path, art::Surface(cairo_image_surface_create_from_png(file.c_str()), cairo_surface_destroy));
    }
    return textures_.at(path).get();
}

bool BakedFrames::paint(cairo_t* canvas, const std::string& name, double left, double top) {
    const auto found = frames_.find(name);
    if (found == frames_.end()) return false;
    const auto& [path, area, trimLeft, trimTop] = found->second;
    // The whole sheet is shifted so that the frame falls into place. With `left` 100, `trimLeft` 3
    // and `area.x` 40 its origin goes to 63, and sheet column 40 lands at 103, where the rectangle
    // begins. The rectangle keeps the neighbouring frames out.
    cairo_set_source_surface(canvas, texture(path), left + trimLeft - area.x, top + trimTop - area.y);
    cairo_rectangle(canvas, left + trimLeft, top + trimTop, area.width, area.height);
    cairo_fill(canvas);
    return true;
}

}  // namespace bake::maps
