#pragma once

#include <string>
#include <vector>

namespace tools::bench {

/// One texture that a scene held when it held the most.
struct HeldTexture {
    std::string name;
    int width = 0;
    int height = 0;
    bool reduced = false;  ///< RGBA4444
    double mebibytes = 0;
};

struct SceneFigures {
    std::string name;
    /// A step is a frame's logic and quad building, without rasterising.
    double stepMedianUs = 0;
    double stepP99Us = 0;
    int drawCallsMax = 0;
    double textureMiB = 0;
    double loadMs = 0;
    /// Largest first.
    std::vector<HeldTexture> textures;
};

/// The title, the shop, the endless mode, each boss, and whichever stage has the slowest steps.
std::vector<SceneFigures> measureScenes();
double measureTitleMs();
/// How much the heap grows over half an hour of the endless mode.
double measureEndlessGrowthKiB();

/// A rasterised frame of many moving sprites, and the same quads in one bare draw call.
struct SpriteFigures {
    double engineMs = 0;
    double floorMs = 0;
};
SpriteFigures measureSprites();

/// The value below which that share of the samples lie.
double percentile(std::vector<double> samples, double share);

}  // namespace tools::bench
