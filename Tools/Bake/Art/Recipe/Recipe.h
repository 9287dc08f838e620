#pragma once

#include <set>

#include "Art/Recipe/Expression.h"
#include "Art/Recipe/Script.h"

namespace bake::art {

/// One picture, or the numbered frames of an animation.
struct Series {
    Place place;
    std::string recipe;
    std::string name;  ///< Of an animation: holds "%02d" or "%d".
    bool isAnimation = false;
    FrameRange frames;
    std::string defaultSvg;       ///< The file that a bare "#part" is drawn from.
    std::vector<Statement> body;  ///< What to draw and how to pose it.

    std::string frameName(int frame) const;
};

enum class ProductKind { Sheet, Picture, Font, Copy, Preview };

/// Something that recipes make. Several of them may add to one sheet.
struct Product {
    ProductKind kind = ProductKind::Sheet;
    Place place;
    std::vector<Series> series;  ///< Of a font: one for each run of glyphs, named by its characters.
    bool hasHalfSize = true;
    int spacing = 0;  ///< Of a font: pixels between glyphs.
    std::string copiedFile;
    std::set<std::string> recipes;  ///< Those that add to it.
};

/// By path under the output folder; sheets and fonts without their extension.
using Products = std::map<std::string, Product>;

/// Adds what a recipe makes.
void readRecipe(Inputs& inputs, const std::string& recipe, Detail detail, Products& products);

}  // namespace bake::art
