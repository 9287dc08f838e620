#pragma once

#include <string>
#include <vector>

#include "Maps/Compiler/Catalogue.h"
#include "Maps/Compiler/Layout.h"

namespace bake::maps {

/// The camera needs this many rows. It shows all but the highest row of a map.
inline constexpr int kLeastRows = 10;

struct Placement {
    int column;
    int row;
    int id;
    /// What it was drawn as; null for scenery.
    const Symbol* symbol = nullptr;
};

/// A map as the game will see it.
struct CompiledMap {
    std::string title;
    int width = 0;
    int height = 0;
    std::vector<std::string> walls;
    std::vector<Placement> scenery;
    std::vector<Placement> blocks;
    std::vector<Placement> markers;
    std::vector<Placement> items;
};

/// Gives every character its object.
CompiledMap compileMap(const Layout& layout, const Catalogue& catalogue);

/// The bytes of a ".nubbomap" file.
std::string writeMap(const CompiledMap& map);

/// The catalogue's id for one of a map, when the map is played in that chapter (from 1).
int idInChapter(int id, int chapter);

}  // namespace bake::maps
