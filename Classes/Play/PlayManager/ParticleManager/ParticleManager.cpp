/*
 * Turns a particle type into a running effect: the type's recipe names a definition, the
 * definition comes from a cache or is read into it, and the new system is scaled, placed, added to
 * a parent and, on request, given a motion. Preloading fills the same cache through the same two
 * definition getters, so effects made later need no file access for those types. The cache is
 * shared by package and skin definitions, kept apart by their full paths. Pointers to definitions
 * must not be kept past preLoadBeforePlay or purgeParticleManager, which drop them.
 */
#include "Play/PlayManager/ParticleManager/ParticleManager.h"

#include <memory>

#include "Actions/Actions.h"
#include "App/Logger.h"
#include "App/ScreenMetrics.h"
#include "Architect/PixelActions.h"
#include "Core/Report.h"
#include "DataModule/Files/ZoFileIO.h"
#include "DataModule/Files/ZoFileUtils.h"
#include "DataModule/Inventory/ZoInventoryWrapper.h"
#include "DataModule/ZoDataManager.h"
#include "Graphics/TextureCache.h"
#include "Play/Hero/HeroActions.h"
#include "Play/Hero/Nubbo.h"
#include "Play/PlayManager/ParticleManager/ParticleRecipes.h"

namespace nubbo {
namespace {

constexpr const char* kTextureKey = "textureFileName";
/// How long a system that emits for ever is followed, in seconds.
constexpr float kLongerThanAnyEffect = 3600;

std::unique_ptr<ParticleManager> instance;

// The credits use a fixed skin; otherwise the equipped skin is asked for on each call, so a change
// of skin shows at the next lookup.
std::string getSkinFolder(bool credits) {
    return credits ? kCreditSkinPack : ZoDataManager::get()->getInventoryWrapper()->getEquipSkinPack();
}

// The key holds the archive path as well as the entry, so two skins whose pictures have the same
// name do not share a texture. Null when the entry cannot be read.
Ref<Texture> loadSkinTexture(const std::string& archive, const std::string& entry) {
    const std::string key = archive + "/" + entry;
    if (Texture* cached = TextureCache::get().find(key)) return cached;
    const auto bytes = ZoFileUtils::getFileDataFromZOZ(archive, entry);
    return bytes ? TextureCache::get().addFromArchive(key, asBytes(*bytes)) : nullptr;
}

// Gives null when the recipe has no motion, or when it needs the hero and none was passed; only
// FollowTarget does without one. The offset is handed on in design pixels, unlike the start
// position, which makeParticleSystem scales itself.
Ref<Action> makeMotion(const ParticleRecipe& recipe, const ParticleSystem& system, Node* target, Nubbo* hero) {
    using enum ParticleRecipe::Motion;
    // A duration of 2 is followed for 2 seconds; one of 0 or below counts as endless and gives
    // 3600.
    const float seconds = system.getDuration() > 0 ? system.getDuration() : kLongerThanAnyEffect;
    const auto [x, y] = recipe.offset;
    if (!hero && recipe.motion != FollowTarget) return nullptr;
    switch (recipe.motion) {
        case None: break;
        case Scroll: return MoveWhenRunning::action(hero);
        case FollowTarget: return FollowNode::action(target, seconds, x, y);
        case FollowHero: return FollowNubbo::action(hero, seconds, x, y);
        case FollowTargetWhileRocket:
            return FollowNode::action(target, hero->getActionItemDuration(ITEM_STATE_ROCKET), x, y);
        // The follow action lasts only `seconds`, so it is repeated to go on for longer than one
        // emission.
        case FollowHeroForever: return repeatForever(FollowNubbo::action(hero, seconds, x, y));
    }
    return nullptr;
}

}  // namespace

ParticleManager* ParticleManager::get() {
    if (!instance) instance = std::make_unique<ParticleManager>();
    return instance.get();
}

void ParticleManager::purgeParticleManager() {
    instance.reset();
}

void ParticleManager::preLoadBeforePlay() {
    // Skin keys contain the archive path but not its content, so without this a skin whose archive
    // was replaced would keep its old definitions.
    definitions_.clear();
    for (const particleType type : getPreloadedParticleTypes()) makeDictionaryWithFile(type);
}

void ParticleManager::makeDictionaryWithFile(particleType type) {
    // Asking for the entry of a skin that has no particle of its own would report it as missing
    // and reset the skin's version.
    if (type == PARTICLE_SKIN_DEFAULT && !ZoDataManager::get()->getInventoryWrapper()->isEquipSkinHasParticle()) return;
    // Not checked for null, so each type in the preload list must have a recipe.
    const ParticleRecipe& recipe = *findParticleRecipe(type);
    if (recipe.source == ParticleRecipe::Source::Skin) {
        getSkinDefinition(getSkinFolder(false), recipe.definition);
    } else {
        getPackageDefinition(recipe.definition);
    }
    Logger::log("PARTICE", "PRELOAD WITH FILE");
}

CCParticleSystemQuadManaged* ParticleManager::makeParticleSystem(int type, Node* parent, Node* target, Nubbo* hero,
                                                                 bool follow, bool credits) {
    const Ref<CCParticleSystemQuadManaged> system = getParticleSystem(type, credits);
    if (!system) return nullptr;

    // Cannot be null here, since getParticleSystem gives a system only for a type that has a
    // recipe.
    const ParticleRecipe& recipe = *findParticleRecipe(type);
    if (recipe.motion == ParticleRecipe::Motion::Scroll) system->setPositionType(PositionType::Relative);
    // This type's recipe has no motion, so the offset from the definition matters only for this
    // first placement.
    const Vec2 offset = type == PARTICLE_SKIN_DEFAULT ? system->getDefaultPosition() : recipe.offset;
    // The target's own position is used unconverted for a child of `parent`, so both must use the
    // same coordinate space. With a posScale() of 2, an offset of -24 becomes -48.
    system->setPosition(target->getPosition() + offset * posScale());
    parent->addChild(system, recipe.z);
    // Without `follow`, or when makeMotion gives null, the system stays where it was put.
    if (Ref<Action> motion = follow ? makeMotion(recipe, *system, target, hero) : nullptr) system->run(motion);
    // The local reference ends here and the parent holds the system, which removes itself when
    // done, so callers should not keep this pointer for long.
    return system.get();
}

Ref<CCParticleSystemQuadManaged> ParticleManager::getParticleSystem(int type, bool credits) {
    const ParticleRecipe* recipe = findParticleRecipe(type);
    if (!recipe) return nullptr;
    Ref<CCParticleSystemQuadManaged> system =
        recipe->source == ParticleRecipe::Source::Skin
            ? CCParticleSystemQuadManaged::particleWithFileFromZOZ(getSkinFolder(credits), recipe->definition, *this)
            : CCParticleSystemQuadManaged::particleWithFile(recipe->definition, *this);
    if (!system) return nullptr;

    // Definitions have no half-size variants, so the doubled node scale of low resolution is undone.
    system->setScale(nodeScale() * artScale());
    system->setAutoRemove(true);
    system->setTag(kParticleSystemTag);
    return system;
}

const ParticleManager::Definition* ParticleManager::getPackageDefinition(const std::string& path) {
    const std::string key = fullPath(path);
    if (const auto cached = definitions_.find(key); cached != definitions_.end()) return &cached->second;

    Logger::log("PARTICE", "MAKE PARTICLE WITH FILE");
    std::optional<PropertyList> values = PropertyList::load(path);
    if (!values) return nullptr;
    const std::string picture = (*values)[kTextureKey].asString();
    // A definition that names no picture is still cached, with a null texture; a skin definition
    // without a texture is refused instead.
    const Ref<Texture> texture = picture.empty() ? nullptr : TextureCache::get().load(siblingPath(path, picture));
    return &(definitions_[key] = {std::move(*values), texture});
}

const ParticleManager::Definition* ParticleManager::getSkinDefinition(const std::string& folder,
                                                                      const std::string& entry) {
    const std::string archive = ZoFileIO::getFullFilePath(folder, kSkinArchive, true);
    const std::string key = archive + "/" + entry;
    if (const auto cached = definitions_.find(key); cached != definitions_.end()) return &cached->second;

    Logger::log("PARTICE", "MAKE PARTICLE WITH FILE");
    const std::string text = ZoFileUtils::getFileDataFromZOZ(archive, entry).value_or("");
    std::optional<PropertyList> values = PropertyList::parse(asBytes(text));
    const Ref<Texture> texture = values ? loadSkinTexture(archive, (*values)[kTextureKey].asString()) : nullptr;
    // One check covers a definition that does not parse and a picture that cannot be loaded.
    // Nothing is cached on failure, so the next request tries the archive again.
    if (!texture) {
        reportMissing("particles", folder + "/" + entry);
        ZoFileIO::setVersionOfPatchset(folder, ZoFileIO::kNoVersion);
        return nullptr;
    }
    return &(definitions_[key] = {std::move(*values), texture});
}

}  // namespace nubbo
