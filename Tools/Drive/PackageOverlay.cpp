/*
 * Builds a temporary folder that stands in for a package: real directories, a symbolic link for
 * each file, and freshly compiled maps where the caller gave a text. The mirror is finished first,
 * and the maps then take the place of its links. The caller owns the folder and has to keep it for
 * as long as the game reads from it.
 */
#include "Drive/PackageOverlay.h"

#include <filesystem>
#include <fstream>

#include "Bake/Maps/Compiler/Catalogue.h"
#include "Bake/Maps/Compiler/Sketch.h"
#include "Common/ProjectPaths.h"
#include "Drive/DriveOptions.h"

namespace tools {

std::unique_ptr<TempDir> overlayMaps(const std::string& package, const std::map<std::string, std::string>& maps) {
    namespace fs = std::filesystem;
    std::ifstream source(contentDir() + "/" + bake::maps::kCatalogueSource);
    const std::string catalogue(std::istreambuf_iterator<char>(source), {});

    auto overlay = std::make_unique<TempDir>();
    // The walk gives a directory before what is in it, so each link finds its parent folder
    // already made.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(package)) {
        const fs::path mirror = overlay->path() / entry.path().lexically_relative(package);
        if (entry.is_directory()) {
            fs::create_directory(mirror);
        } else {
            fs::create_symlink(entry.path(), mirror);
        }
    }
    for (const auto& [name, text] : maps) {
        const bake::maps::BakedMap map = bake::maps::compileSketch(name, text, catalogue);
        // The compiler names the file, not the caller. A map that the package lacks is simply
        // added, since removing a path that does not exist does nothing.
        const std::string path = *overlay / ("data/Maps/" + map.file);
        // Writing through the link would change the package itself.
        fs::remove(path);
        if (!(std::ofstream(path, std::ios::binary) << map.bytes)) throw DriveError("cannot write " + path);
    }
    return overlay;
}

}  // namespace tools
