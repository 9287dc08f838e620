#pragma once

#include <optional>

#include "Art/Drawing/Geometry.h"
#include "Art/Drawing/Pose.h"
#include "Art/Drawing/SvgFile.h"

namespace bake::art {

/// A group or a shape of a picture, with every `<use>` replaced by what it shows.
struct Part {
    std::string id;
    const SvgFile* file = nullptr;
    Element element{"g"};  ///< A whole shape, or only a group's style. What the fields below hold is taken out.
    std::vector<Part> children;
    Matrix transform;
    std::optional<Point> pivot;  ///< In the part's own coordinates.
    std::optional<Box> page;     ///< Of an `<svg>` or a `<symbol>`: its box, in its own coordinates.
    bool isHidden = false;
    bool isLeftOut = false;  ///< By `only`. It still counts towards the size of its group.
    Palette paints;
    std::vector<Motion> motions;
    bool isPosed = false;  ///< Whether a recipe has changed anything about it.

    bool isGroup() const { return element.tag == "g"; }
    Place place() const { return file->placeOf(element); }

    /// All parts of that name at any depth below this one.
    void collect(const std::string& name, std::vector<Part*>& found);
    /// The part as SVG, unposed.
    std::string markup() const;
};

/// Copies an element of a file. `id` empty stands for the whole drawing. Its place on its page is not copied.
Part makePart(SvgFiles& files, const SvgFile& file, const std::string& id, const Place& namedAt);

}  // namespace bake::art
