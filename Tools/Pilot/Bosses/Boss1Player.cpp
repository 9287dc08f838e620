/*
 * Plays the fight against boss 1 from what the scene's nodes show. decide collects bombs, rubies
 * and red bullets as sightings beside those of the map, hands them to the jump planner, and joins
 * its answer with the trigger, on which wantsToShoot has a say. The bullets' last places and the
 * trigger's last state are kept between calls, so decide has to run once a frame.
 */
#include "Pilot/Bosses/Boss1Player.h"

#include "Core/Clock.h"
#include "Play/Boss/Boss1/Boss1Layer.h"
#include "Play/Boss/Common/BossScene.h"
#include "Play/PlayManager/PlayManager.h"

namespace tools {

using namespace nubbo;

namespace {

/// In design pixels ahead of the hero. A red bomb that bursts any nearer leaves no time to jump and land for its ruby.
constexpr float kNearestRedBomb = 340;
/// Below this share of her health, Pink is spared while rubies are to come.
constexpr float kWeak = 0.2f;

// Neither cast is checked: the scene must be a BossScene whose layer is a Boss1Layer.
const Boss1Layer& getFight(const PlayScene& scene) {
    return static_cast<const Boss1Layer&>(*static_cast<const BossScene&>(scene).getBossLayer());
}

Box getObjectBox(int id, const Node& sprite) {
    return Box::ofObject(*PlayManager::get()->getTileObject(id), sprite.getPosition());
}

}  // namespace

bool Boss1Player::wantsToShoot(const PlayScene& scene) const {
    const Boss1Layer& fight = getFight(scene);
    const Nubbo& hero = *scene.getNubbo();
    if (hero.getItemState() != ITEM_STATE_TANK) return false;

    bool seesRedBomb = false;
    bool seesRuby = false;
    for (const Ref<Node>& child : fight.getChildren()) {
        // Divided by the scale to give design pixels, the unit of kNearestRedBomb. What is behind
        // the hero has no say.
        const float ahead = (child->getX() - hero.getCharacterSprite()->getX()) / posScale();
        if (ahead < 0) continue;
        if (sparesBlueBombs_ && (child->hasTag(Boss1Layer::kBlueBomb) || child->hasTag(Boss1Layer::kBombInHand)))
            return false;
        if (child->hasTag(Boss1Layer::kRedBomb) && ahead < kNearestRedBomb) return false;
        seesRedBomb |= child->hasTag(Boss1Layer::kRedBomb);
        seesRuby |= child->hasTag(Boss1Layer::kStar);
    }
    const bool weak = static_cast<float>(fight.getHP()) < kWeak * static_cast<float>(tuning().BOSS_1_MAX_HP);
    // With a maximum health of 100, say, 20 still counts as strong and 19 as weak. A weak boss is
    // shot at only while a red bomb is ahead, or once all rubies have dropped and none is still
    // ahead.
    return !weak || seesRedBomb || (fight.getStarCount() == kRubiesPerStage && !seesRuby);
}

Hands Boss1Player::decide(const PlayScene& scene) {
    const Vec2 withGround{-scene.getNubbo()->getCharacterBaseVelocity(), 0};
    std::vector<Sighting> sightings = lookAtMap(scene);
    // The map is emptied and filled again from the present children, so bullets that have gone
    // drop out. Its pointers serve only as keys.
    const auto earlier = std::exchange(bullets_, {});
    for (const Ref<Node>& child : getFight(scene).getChildren()) {
        if (Boss1Layer::isBombOnGround(*child)) {
            sightings.push_back({getObjectBox(OBJECT_BOMB, *child), withGround, kWorthOfHit, false});
        } else if (child->hasTag(Boss1Layer::kStar)) {
            sightings.push_back({getObjectBox(OBJECT_RUBY, *child), withGround, kWorthOfRuby});
        } else if (child->hasTag(Boss1Layer::kRedBullet)) {
            // A velocity needs two places, so a bullet seen for the first time is only recorded
            // and becomes a sighting a frame later.
            const Vec2 place = bullets_[child.get()] = child->getPosition();
            const auto before = earlier.find(child.get());
            if (before == earlier.end()) continue;
            sightings.push_back(
                {Box::ofSprite(*child), (place - before->second) * (1 / kFrameSeconds), kWorthOfHit, false});
        }
    }
    // The trigger is let go for a frame after each frame it was down, so even a lasting wish to
    // shoot gives separate presses.
    firing_ = !firing_ && wantsToShoot(scene);
    return {planner_.decide(*scene.getNubbo(), sightings), firing_};
}

}  // namespace tools
