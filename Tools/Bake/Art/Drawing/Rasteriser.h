#pragma once

#include <unordered_map>

#include "Art/Drawing/Geometry.h"
#include "Art/Drawing/SvgFile.h"
#include "Art/Image.h"

namespace bake::art {

/// What the groups round some shapes mean for them.
struct Surroundings {
    std::vector<const SvgFile*> files;  ///< Outermost first.
    Palette paints;
    std::string opening;
    std::string closing;
};

/// Shapes that never move against each other. They are rasterised once for each size.
class Layer {
public:
    /// `content` is SVG markup with all the styles and definitions that it needs.
    Layer(std::string content, Place place);

    const Box& bounds() const { return bounds_; }

    /// Rasterises for this very matrix: sharpest, and right for what keeps still.
    void drawExactly(cairo_t* canvas, const Matrix& matrix, const Area& frame);
    /// Resamples a raster of about twice the size, which then serves every frame.
    void drawMoving(cairo_t* canvas, const Matrix& matrix);

private:
    struct Raster {
        Image image;
        int x = 0;
        int y = 0;
    };

    const Raster& rasterFor(const Matrix& matrix, const Area& limit);

    std::string content_;
    Place place_;
    Box bounds_;
    bool hasFilter_;
    std::map<std::string, Raster> rasters_;
};

/// Makes layers from markup, each once.
class Rasteriser {
public:
    explicit Rasteriser(SvgFiles& files) : files_(files) {}

    Layer& layer(const std::string& markup, const Surroundings& surroundings, const Place& place);
    /// The library's colours, under those of the files, under those that were painted on.
    Palette paletteOf(const Surroundings& surroundings);
    /// The gradient, filter or the like that an id means there, as markup.
    std::optional<std::string> definition(const std::string& id, const Surroundings& surroundings);

private:
    std::string selfContained(const std::string& body, const Surroundings& surroundings, const Place& place);

    SvgFiles& files_;
    std::unordered_map<std::string, Layer> layers_;
};

/// Makes the Nanum fonts the only ones, so that text looks the same on every machine.
void useOwnFontsOnly();

}  // namespace bake::art
