#pragma once

#include "Art/Image.h"
#include "Core/Job.h"

namespace bake::maps {

/// The frames of the terrain and item sheets that have been baked.
class BakedFrames {
public:
    explicit BakedFrames(Inputs& inputs);

    /// Paints a frame with its untrimmed top left corner at that point. False when no sheet has it.
    bool paint(cairo_t* canvas, const std::string& name, double left, double top);

private:
    struct Frame {
        std::string texture;
        art::Area area;
        int trimLeft = 0;
        int trimTop = 0;
    };

    void readSheet(const std::string& path);
    cairo_surface_t* texture(const std::string& path);

    Inputs& inputs_;
    std::map<std::string, Frame> frames_;
    std::map<std::string, art::Surface> textures_;
};

}  // namespace bake::maps
