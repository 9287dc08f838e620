#pragma once

#include "Art/Drawing/Element.h"
#include "Art/Drawing/Palette.h"
#include "Core/Job.h"

namespace bake::art {

struct SvgFile {
    std::string path;
    Element root;
    std::map<std::string, const Element*> byId;
    std::string css;  ///< Its style sheets, less the variables.
    Palette palette;

    Place placeOf(const Element& element) const { return {path, element.line}; }
};

/// Reads each SVG file once.
class SvgFiles {
public:
    explicit SvgFiles(Inputs& inputs) : inputs_(inputs) {}

    const SvgFile& load(const std::string& path);
    /// Looks for the file as `findSource` does.
    const SvgFile& find(const std::string& name, const Place& namedAt, const std::string& recipe = "");
    /// The palette, classes, gradients and filters that every drawing has.
    const SvgFile& library();

private:
    Inputs& inputs_;
    std::map<std::string, SvgFile> files_;
    std::map<std::string, std::string> foundPaths_;
};

}  // namespace bake::art
