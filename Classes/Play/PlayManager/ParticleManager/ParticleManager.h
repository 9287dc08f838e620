#pragma once

#include <string>

#include "Core/NameMap.h"
#include "Files/PropertyList.h"
#include "Play/PlayManager/ParticleManager/CCParticleSystemQuadManaged.h"
#include "Play/PlayManager/ParticleManager/ParticleTypes.h"

namespace nubbo {

class Nubbo;

/// Makes every particle effect of the game from its particleType. ParticleRecipes.cpp is the table of them.
class ParticleManager {
public:
    struct Definition {
        PropertyList values;
        Ref<Texture> texture;
    };

    static ParticleManager* get();
    static void purgeParticleManager();

    /// Forgets all definitions, since the skin may have changed, and reads those that no stage should wait for.
    void preLoadBeforePlay();

    /// Adds a system to `parent`, at its type's offset from `target`; it removes itself when it has run out. With
    /// `follow` it moves as its type does, for which some types need the hero. Null means no effect, and no harm.
    CCParticleSystemQuadManaged* makeParticleSystem(int type, Node* parent, Node* target, Nubbo* hero = nullptr,
                                                    bool follow = false, bool credits = false);
    /// The bare system. In the credits the hero wears a skin of their own.
    Ref<CCParticleSystemQuadManaged> getParticleSystem(int type, bool credits);

    /// From the cache, or read into it. A skin that lacks the definition or its picture is marked for download.
    const Definition* getPackageDefinition(const std::string& path);
    const Definition* getSkinDefinition(const std::string& folder, const std::string& entry);
    const NameMap<Definition>& getDictionaryMap() const { return definitions_; }

private:
    void makeDictionaryWithFile(particleType type);

    NameMap<Definition> definitions_;
};

}  // namespace nubbo
