#pragma once

#include <string>

#include "App/Prelude.h"
#include "Particles/ParticleSystem.h"

namespace nubbo {

class ParticleManager;

/// A particle system whose definition comes through the manager's cache, from the package or from a skin's archive.
class CCParticleSystemQuadManaged final : public ParticleSystem {
public:
    /// Both give null when the definition cannot be read.
    static Ref<CCParticleSystemQuadManaged> particleWithFile(const std::string& path, ParticleManager& manager);
    static Ref<CCParticleSystemQuadManaged> particleWithFileFromZOZ(const std::string& folder, const std::string& entry,
                                                                    ParticleManager& manager);

    CCParticleSystemQuadManaged(const PropertyList& definition, Ref<Texture> texture);

    /// Where a skin's own trail comes out, in design pixels from the hero's body.
    Vec2 getDefaultPosition() const { return defaultPosition_; }

private:
    Vec2 defaultPosition_;
};

}  // namespace nubbo
