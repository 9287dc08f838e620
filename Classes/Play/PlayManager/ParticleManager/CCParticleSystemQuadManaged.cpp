/*
 * Builds particle systems from definitions that a ParticleManager has read and cached. Both
 * factories ask the manager for a definition, by package path or by skin folder and entry, and
 * makeSystem turns the answer into a system, or a null answer into null. The definition pointer is
 * used at once and not kept, since the manager's cache may be emptied later.
 */
#include "Play/PlayManager/ParticleManager/CCParticleSystemQuadManaged.h"

#include "Play/PlayManager/ParticleManager/ParticleManager.h"

namespace nubbo {
namespace {

Ref<CCParticleSystemQuadManaged> makeSystem(const ParticleManager::Definition* definition) {
    if (!definition) return nullptr;
    return make<CCParticleSystemQuadManaged>(definition->values, definition->texture);
}

}  // namespace

// Both coordinates are read for each system, but makeParticleSystem uses them only for
// PARTICLE_SKIN_DEFAULT, in place of the recipe's offset.
CCParticleSystemQuadManaged::CCParticleSystemQuadManaged(const PropertyList& definition, Ref<Texture> texture)
    : ParticleSystem(definition, std::move(texture)),
      defaultPosition_{definition["defaultPositionx"].asFloat(), definition["defaultPositiony"].asFloat()} {}

Ref<CCParticleSystemQuadManaged> CCParticleSystemQuadManaged::particleWithFile(const std::string& path,
                                                                               ParticleManager& manager) {
    return makeSystem(manager.getPackageDefinition(path));
}

Ref<CCParticleSystemQuadManaged> CCParticleSystemQuadManaged::particleWithFileFromZOZ(const std::string& folder,
                                                                                      const std::string& entry,
                                                                                      ParticleManager& manager) {
    return makeSystem(manager.getSkinDefinition(folder, entry));
}

}  // namespace nubbo
