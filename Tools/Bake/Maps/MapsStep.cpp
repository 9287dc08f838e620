/*
 * Plans the jobs that bake each map, the object table and the map list, and those that draw the
 * maps as pictures. Planning only lists the sources; each job parses what it needs when it runs,
 * so jobs share no parsed state.
 */
#include "Maps/MapsStep.h"

#include "Core/Files.h"
#include "Maps/Compiler/Checks.h"
#include "Maps/MapList.h"
#include "Maps/MapPicture.h"
#include "Maps/MapSources.h"

namespace bake {
namespace {

using namespace maps;

void bakeMap(const std::string& file, JobFiles& files) {
    const Layout layout = parseMap(file, files.read(file), readSharedSegments(files));
    // Comes before the early return, so a layout that bakes to no file of its own is still
    // checked.
    checkMap(layout);
    if (!layout.name.hasOwnMap()) return;
    files.write("package/data/Maps/" + layout.name.bakedFile(), writeMap(compileMap(layout, readCatalogue(files))));
}

void drawMap(const std::string& file, JobFiles& files) {
    const Layout layout = parseMap(file, files.read(file), readSharedSegments(files));
    if (!layout.name.hasOwnMap()) return;
    const std::string name = layout.name.bakedFile();
    // The picture takes the baked file's name, with its extension replaced by .png.
    writeFileAtomically(files.folders().contactSheets + "/" + name.substr(0, name.rfind('.')) + ".png",
                        drawMapPicture(layout, readCatalogue(files), files).toPng());
}

}  // namespace

std::vector<Job> planMaps(Inputs& inputs) {
    std::vector<Job> jobs;
    for (const std::string& file : listMaps(inputs)) {
        // The job runs after this loop is over, so it captures the path by value.
        jobs.push_back({shortName(file), [file](JobFiles& files) { bakeMap(file, files); }});
    }
    jobs.push_back({"ObjectSources", [](JobFiles& files) {
                        files.write("package/data/ObjectSources.xml", catalogueXml(readCatalogue(files)));
                    }});
    jobs.push_back({"MapList", [](JobFiles& files) { files.write("package/data/MapList.json", makeMapList(files)); }});
    return jobs;
}

std::vector<Job> planMapPictures(Inputs& inputs) {
    std::vector<Job> jobs;
    if (inputs.folders().contactSheets.empty()) return jobs;
    for (const std::string& file : listMaps(inputs)) {
        jobs.push_back({.name = shortName(file),
                        .run = [file](JobFiles& files) { drawMap(file, files); },
                        .drawsContactSheet = true});
    }
    return jobs;
}

}  // namespace bake
