/*
 * Foresees shots before they are fired. decide describes two weapons, and watch adds for each the
 * shots in flight and, while the arm shows that weapon's wind-up, the ones to come. The jump
 * planner gets them all together with the map's sightings, and its answer is the only input given.
 */
#include "Pilot/Bosses/Boss2Player.h"

#include <algorithm>
#include <optional>

#include "Graphics/AnimationCache.h"
#include "Graphics/SpriteFrameCache.h"
#include "Play/Boss/Boss2/Boss2Layer.h"
#include "Play/Boss/Boss2/Boss2Shots.h"
#include "Play/Boss/Common/BossScene.h"
#include "Play/PlayManager/Tuning.h"

namespace tools {

using namespace nubbo;

namespace {

/// For each picture of a wind-up, and between the bullets of a burst.
constexpr float kPictureSeconds = 0.05f;

// The start is in design pixels and converted in watch, while the velocity is applied to window
// positions as it stands.
struct Weapon {
    Boss2Layer::Tag tag;
    const char* windUp;
    const char* shotFrame;
    Vec2 start;
    Vec2 velocity;
    int shots;
};

/// The time until the first shot, to within a picture, while the arm shows that wind-up.
std::optional<float> findWindUp(const Sprite& arm, const char* animation) {
    const auto& frames = AnimationCache::get().find(animation)->frames;
    const auto shown = std::ranges::find(frames, arm.getFrame(), &Ref<SpriteFrame>::get);
    if (shown == frames.end()) return std::nullopt;
    // Counts the shown picture as still to run in full: the third of seven leaves 5 pictures, or
    // 0.25 seconds.
    return static_cast<float>(frames.end() - shown) * kPictureSeconds;
}

void watch(const BossLayer& fight, const Weapon& weapon, std::vector<Sighting>& sightings) {
    const auto see = [&](const Box& box) {
        sightings.push_back({box, weapon.velocity, kWorthOfHit, weapon.tag == Boss2Layer::kBullet});
    };
    for (const Ref<Node>& child : fight.getChildren()) {
        if (child->hasTag(weapon.tag)) see(Box::ofSprite(*child));
    }

    // The arm is expected as the last child of the boss sprite, which must therefore have
    // children. A last child that is no Sprite counts as no wind-up.
    const auto* arm = dynamic_cast<const Sprite*>(fight.getBossSprite()->getChildren().back().get());
    const std::optional<float> seconds = arm ? findWindUp(*arm, weapon.windUp) : std::nullopt;
    if (!seconds) return;
    const Vec2 reach = SpriteFrameCache::get().find(weapon.shotFrame)->size.centre() * nodeScale();
    // Places a coming shot as far behind its start as it flies in the time left, so that at
    // constant velocity it gets there on time. Beginning at -1 adds one shot a picture early, as
    // the wind-up is known only to within a picture: 0.25 seconds and three shots give waits of
    // 0.20, 0.25, 0.30 and 0.35.
    for (int shot = -1; shot < weapon.shots; ++shot) {
        const float wait = *seconds + static_cast<float>(shot) * kPictureSeconds;
        see(Box::around(designToWindow(weapon.start) - weapon.velocity * wait, reach));
    }
}

}  // namespace

Hands Boss2Player::decide(const PlayScene& scene) {
    using namespace boss2;
    const Weapon weapons[] = {
        {Boss2Layer::kBullet,
         "ANIM_BOSS_2_HUNTER_GUN_SHOOT_7_PRE",
         "Boss_Hunter_bullet.png",
         kBulletStart,
         {tuning().BOSS_2_BULLET_SPEED, 0},
         3},
        {Boss2Layer::kRocket, "ANIM_BOSS_2_HUNTER_ROCKET_SHOOT_7_PRE", "Boss_Hunter_rocket_warhead_00.png",
         kRocketStart, (kRocketTarget - kRocketStart) * (tuning().BOSS_2_ROCKET_SPEED / kRocketFlight), 1},
    };
    std::vector<Sighting> sightings = lookAtMap(scene);
    for (const Weapon& weapon : weapons) watch(*static_cast<const BossScene&>(scene).getBossLayer(), weapon, sightings);
    return {.jump = planner_.decide(*scene.getNubbo(), sightings)};
}

}  // namespace tools
