/*
 * Takes one map in memory from its text, by way of a Layout, to the baked bytes and their file
 * name.
 */
#include "Maps/Compiler/Sketch.h"

#include "Maps/Compiler/CompiledMap.h"
#include "Maps/Compiler/Parser.h"

namespace bake::maps {

BakedMap compileSketch(const std::string& name, const std::string& text, const std::string& catalogue) {
    const Layout layout = parseMap("Maps/" + name + ".map", text, {});
    return {layout.name.bakedFile(), writeMap(compileMap(layout, parseCatalogue(catalogue)))};
}

}  // namespace bake::maps
