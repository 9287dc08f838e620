#pragma once

#include <span>

#include "App/Prelude.h"
#include "Core/Geometry.h"
#include "Play/PlayManager/ParticleManager/ParticleTypes.h"

namespace nubbo {

/// Where a type of particle system comes from, where it is put, and how it moves.
struct ParticleRecipe {
    enum class Source { Package, Skin };
    enum class Motion {
        None,
        /// Away with the map.
        Scroll,
        // These two for as long as the system emits.
        FollowTarget,
        FollowHero,
        FollowTargetWhileRocket,
        FollowHeroForever,
    };

    particleType type;
    Source source;
    /// A path in the package, or an entry of the skin's archive.
    const char* definition;
    int z;
    /// From the target, in design pixels.
    Vec2 offset{};
    Motion motion = Motion::None;
};

/// Null for a number that is no type.
const ParticleRecipe* findParticleRecipe(int type);
/// The types that are read before a stage begins, in that order.
std::span<const particleType> getPreloadedParticleTypes();

}  // namespace nubbo
