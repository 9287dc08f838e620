#pragma once

#include <map>
#include <string>
#include <vector>

namespace bake::maps {

inline constexpr char kCatalogueSource[] = "Maps/Objects.txt";
inline constexpr int kTilePixels = 64;
/// A chapter's scenery has the ids of its blocks from this code on, so that an endless piece can name it in any
/// chapter.
inline constexpr int kFirstSceneryCode = 50;
/// The credits have a set of terrain tiles of their own, and props that lie among the markers.
inline constexpr int kCreditsBlockBase = 8100;
/// The flag that shows where the goal is: one for each chapter.
inline constexpr int kFirstGoalFlag = 5004;

struct CatalogueEntry {
    std::string name;
    std::string frame;
    int width = 0;
    int height = 0;
    /// The collision box, from the middle of the picture.
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
    int special = 0;
};

/// By id.
using Catalogue = std::map<int, CatalogueEntry>;

Catalogue parseCatalogue(const std::string& text);

/// The text of "data/ObjectSources.xml".
std::string catalogueXml(const Catalogue& catalogue);

}  // namespace bake::maps
