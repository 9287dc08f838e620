#pragma once

#include <array>

#include "Core/Geometry.h"
#include "Graphics/GraphicsTypes.h"

namespace engine {

class PropertyList;

/// What living particles do when their emitter moves.
enum class PositionType {
    /// They stay where they are in the window, and so leave a trail.
    Free,
    /// They follow its moves, but do not turn with it.
    Relative,
    /// They move and turn with it.
    Grouped,
};

/// How a particle system behaves. Each member is read from the property-list key of the same name, and may be left out.
/// Times are in seconds, lengths in pixels, and directions in degrees anticlockwise from the right.
///
///     <key>textureFileName</key> <string>spark.png</string>   the picture, beside the definition; the owner loads it
///     <key>burst</key>           <integer>24</integer>
///     <key>speed</key>           <real>300</real>
///     <key>speedVariance</key>   <real>80</real>
///     <key>gravityY</key>        <real>-900</real>
///     <key>startColor</key>      <string>#ffd040</string>
struct ParticleDefinition {
    /// Each particle draws its own number from value ± variance; the second key is the first followed by "Variance".
    struct Range {
        float value = 0;
        float variance = 0;
    };
    /// Red, green, blue and alpha from 0 to 255, written "#rrggbb" or "#rrggbbaa".
    using Channels = std::array<float, 4>;
    enum class Mode { Gravity, Radius };

    static constexpr float kForever = -1;
    static constexpr int kParticleLimit = 2000;

    /// Numbers that make no sense are brought into range, and words that are not known are reported.
    static ParticleDefinition read(const PropertyList& list);

    // Emission.

    /// Particles let out at once at the start.
    int burst = 0;
    /// Particles a second. Left out: none after a burst, and otherwise as many as keep maxParticles alive.
    float emissionRate = 0;
    /// How long emission lasts, or -1 for ever. Left out: a particle's longest life when there is only a burst (so that
    /// whatever lasts for the system's duration sees it out), and otherwise for ever.
    float duration = kForever;
    /// Alive at one time. Left out: what the burst and the rate need, or 50 when neither is given.
    int maxParticles = 50;
    Range life{1, 0};
    /// Where particles are born, from the emitter.
    Range x;
    Range y;
    /// Which way they leave, or in radius mode where on the circle they start. Left out: all round. When only "angle"
    /// is given, it has no variance.
    Range angle{90, 180};

    // Motion: "mode" is "gravity" or "radius", and "positionType" is "free", "relative" or "grouped".

    Mode mode = Mode::Gravity;
    PositionType positionType = PositionType::Free;

    // In gravity mode particles fly.

    Range speed;
    float gravityX = 0;
    float gravityY = 0;
    /// Slows them: the speed falls to about a third in 1 / drag seconds.
    float drag = 0;
    /// Away from the emitter, and anticlockwise round it.
    Range radialAcceleration;
    Range tangentialAcceleration;

    // In radius mode they circle the emitter.

    Range startRadius;
    /// Left out: as at the start.
    Range endRadius;
    /// Degrees a second.
    Range orbitSpeed;

    // Look: "blend" is "normal" or "additive".

    Blend blend = Blend::Normal;
    /// The width; the height keeps the picture's proportions.
    Range startSize{32, 0};
    /// Left out: as at the start.
    Range endSize;
    /// Clockwise, as for nodes; the spin in degrees a second.
    Range rotation;
    Range spin;
    /// Turns the right side of the picture the way the particle moves, as for sparks.
    bool alignToMotion = false;
    Channels startColor{255, 255, 255, 255};
    /// Moves each channel by up to that much, at the start and the end alike.
    Channels colorVariance{};
    /// Left out: as at the start.
    Channels endColor{255, 255, 255, 255};
    /// The shares of its life, from 0 to 1, over which a particle appears and disappears.
    float fadeIn = 0;
    float fadeOut = 0.5f;

    // Whether those keys were given.
    bool hasEndRadius = false;
    bool hasEndSize = false;
};

}  // namespace engine
