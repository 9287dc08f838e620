/*
 * Finds and parses the sources that the map jobs share, reading them through Inputs.
 */
#include "Maps/MapSources.h"

namespace bake::maps {

std::vector<std::string> listMaps(Inputs& inputs) {
    return inputs.list("Maps", ".map");
}

std::string shortName(const std::string& file) {
    const size_t start = file.find('/') + 1;
    return file.substr(start, file.rfind('.') - start);
}

// All files go into the same Segments, which parseSegments() fills in list order.
Segments readSharedSegments(Inputs& inputs) {
    Segments segments;
    for (const std::string& file : inputs.list("Maps", ".segments")) parseSegments(file, inputs.read(file), segments);
    return segments;
}

Catalogue readCatalogue(Inputs& inputs) {
    return parseCatalogue(inputs.read(kCatalogueSource));
}

}  // namespace bake::maps
