/*
 * Gives each object its look, its motion and its end, driven by one table from object id to
 * animation names. makeAnimObjects dresses a sprite when it appears or when night vision changes,
 * and makeObjectMoving sends mice and missiles off. When an object is used up, doItemEffect plays
 * its end and, for a bomb, explode adds particles and debris. The names have to match those
 * registered for the item sheets.
 */
#include <algorithm>
#include <array>

#include "App/ScreenMetrics.h"
#include "Architect/PixelActions.h"
#include "Play/PlayManager/ParticleManager/ParticleManager.h"
#include "Play/PlayManager/Tuning.h"
#include "Play/Screens/PlayScene.h"
#include "Play/World/ItemLayer2.h"

namespace nubbo {
namespace {

struct Look {
    int id;
    /// Plays for as long as the object shows. Without one, it shows its frame from the catalogue.
    const char* idle;
    /// Plays when the object is used up, and then the object goes.
    const char* end = nullptr;
    /// What a bomb flies apart into.
    std::array<const char*, 4> debris{};
};

// This and the next name belong to the common sheet, so they are there in every chapter.
constexpr const char* kExplosion = "ANIM_EXPLODE_1";
constexpr const char* kItemTaken = "anim_action_item_eat";

// An id may have one row, as getLook takes the first match. Hidden candies name no end because
// doItemEffect has its own for them.
constexpr Look kLooks[] = {
    {OBJECT_RUBY, "ANIM_ITEM_RUBY", "ANIM_ITEM_RUBY_EAT"},
    {OBJECT_HIDDEN_CANDY_5, "ANIM_VISION_CANDY_SMALL_SHOW"},
    {OBJECT_HIDDEN_CANDY_20, "ANIM_VISION_CANDY_MID_SHOW"},
    {OBJECT_HIDDEN_CANDY_150, "ANIM_VISION_CANDY_LAR_SHOW"},
    {OBJECT_BOMB,
     "ANIM_OBSTACLE_BOMB_NORMAL",
     kExplosion,
     {"ANIM_OBSTACLE_BOMB_NORMAL_EXPLODE_1", "ANIM_OBSTACLE_BOMB_NORMAL_EXPLODE_2",
      "ANIM_OBSTACLE_BOMB_NORMAL_EXPLODE_3", "ANIM_OBSTACLE_BOMB_NORMAL_EXPLODE_4"}},
    {OBJECT_AIR_BOMB,
     "ANIM_OBSTACLE_BOMB_AIR_NORMAL",
     kExplosion,
     {"ANIM_OBSTACLE_BOMB_AIR_EXPLODE_1", "ANIM_OBSTACLE_BOMB_AIR_EXPLODE_2", "ANIM_OBSTACLE_BOMB_AIR_EXPLODE_3",
      "ANIM_OBSTACLE_BOMB_AIR_EXPLODE_4"}},
    {OBJECT_MOVING_BOMB,
     "ANIM_OBSTACLE_BOMB_MOVING_NORMAL",
     kExplosion,
     {"ANIM_OBSTACLE_BOMB_MOVING_NORMAL_EXPLODE_1", "ANIM_OBSTACLE_BOMB_MOVING_NORMAL_EXPLODE_2",
      "ANIM_OBSTACLE_BOMB_MOVING_NORMAL_EXPLODE_3", "ANIM_OBSTACLE_BOMB_MOVING_NORMAL_EXPLODE_4"}},
    {OBJECT_MISSILE, "ANIM_MISSILE", kExplosion, {"ANIM_MISSILE_EXPLODE_1", "ANIM_MISSILE_EXPLODE_2"}},
    {OBJECT_GREEN_ZAPPER, "ANIM_VISION_ZAPPER_GREEN_2"},
    {OBJECT_GREEN_ZAPPER + 1, "ANIM_VISION_ZAPPER_GREEN_3"},
    {OBJECT_GREEN_ZAPPER + 2, "ANIM_VISION_ZAPPER_GREEN_4"},
    {OBJECT_GREEN_ZAPPER + 3, "ANIM_VISION_ZAPPER_GREEN_7"},
    {OBJECT_WHITE_ZAPPER, "ANIM_VISION_ZAPPER_WHITE_2"},
    {OBJECT_WHITE_ZAPPER + 1, "ANIM_VISION_ZAPPER_WHITE_3"},
    {OBJECT_WHITE_ZAPPER + 2, "ANIM_VISION_ZAPPER_WHITE_4"},
    {OBJECT_WHITE_ZAPPER + 3, "ANIM_VISION_ZAPPER_WHITE_7"},
    {OBJECT_BOSS2_ZAPPER, "ANIM_BOSS_2_ZAPPER_2"},
    {OBJECT_BOSS2_ZAPPER + 1, "ANIM_BOSS_2_ZAPPER_3"},
    {OBJECT_BOSS2_ZAPPER + 2, "ANIM_BOSS_2_ZAPPER_4"},
    {OBJECT_BOSS2_ZAPPER + 3, "ANIM_BOSS_2_ZAPPER_7"},
    {OBJECT_TANK, "anim_item_tank_normal", kItemTaken},
    {OBJECT_ROCKET, "anim_item_rocket_normal", kItemTaken},
    {OBJECT_NIGHT_VISION, "ANIM_ITEM_VISION_NORMAL", kItemTaken},
    {OBJECT_BOSS5_LASER, "ANIM_ITEM_BOSS_5_LASER_NORMAL", kItemTaken},
    {OBJECT_BOSS5_MISSILE, "ANIM_ITEM_BOSS_5_MISSILE_NORMAL", kItemTaken},
    {OBJECT_BATTERY, nullptr, "ANIM_BOSS_2_BATTERY_EAT"},
    {OBJECT_SPEED_UP, "ANIM_SOLAR_BATTERY", "ANIM_SOLAR_BATTERY_EAT"},
};

/// A flying bomb goes this many window widths, which is further than it can be seen.
constexpr float kFlightScreens = 4;

// An id without a row gets the plain look: its catalogue frame, and no effect at the end. The
// reference stays valid because both the table and the plain look are static.
const Look& getLook(int id) {
    static constexpr Look kPlain{OBJECT_NONE, nullptr};
    const auto found = std::ranges::find(kLooks, id, &Look::id);
    return found == std::end(kLooks) ? kPlain : *found;
}

}  // namespace

bool ItemLayer2::isAnimatedObjects(const tileObject* object) const {
    // A hidden candy has a loop in the table, but that counts only while it is revealed. If it
    // needs level 3 and the vision level is 2, it keeps its catalogue frame.
    return isHiddenCandy(object->id) ? isRevealed(object->id) : getLook(object->id).idle != nullptr;
}

void ItemLayer2::makeAnimObjects(ScaledSprite* sprite, const tileObject* object) const {
    // Ends the loop of the former look, which would go on changing the frame. It ends any motion
    // as well, so makeObjectMoving has to come afterwards.
    sprite->stopAllActions();
    if (isAnimatedObjects(object)) {
        // A revealed candy gets here without a look at the table, so each hidden candy id needs a
        // row with a loop.
        playForever(*sprite, getLook(object->id).idle);
    } else {
        sprite->setFrame(object->fileName);
    }
    showOrHideZapper(sprite, object->id);
}

void ItemLayer2::showOrHideZapper(ScaledSprite* sprite, int id) const {
    if (isGreenZapper(id)) sprite->setVisible(!visionMode_);
    if (isWhiteZapper(id)) sprite->setVisible(visionMode_);
}

void ItemLayer2::makeObjectMoving(ScaledSprite* sprite, const tileObject* object) {
    float speed = 0;
    if (object->id == OBJECT_MOVING_BOMB) speed = tuning().OBSTACLE_BOMB_MOVING_VELOCITY;
    if (object->id == OBJECT_MISSILE) speed = tuning().OBSTACLE_BOMB_FLYING_VELOCITY;
    if (speed <= 0) return;
    const float distance = kFlightScreens * screenSize().width;
    // The time follows from the distance, so the speed is the same on any screen: a width of 1000
    // and a speed of 500 give 4000 pixels in 8 seconds.
    sprite->run(CCMoveByInPixels::actionWithDuration(distance / speed, {-distance, 0}));
}

// Green and white zappers stay as they are, and only stop hurting.
void ItemLayer2::doItemEffect(ScaledSprite* sprite, const tileObject* object, bool byWeapon) {
    if (isHiddenCandy(object->id)) playCandyEaten(sprite, object);
    if (isBoss2Zapper(object->id)) sprite->setVisible(false);

    const char* end = getLook(object->id).end;
    if (!end) return;
    // The sprite lives on until this animation has played, so the steps below can still read its
    // position.
    playAndDelete(sprite, end);
    if (!isBomb(object->id)) return;
    explode(sprite, object->id);
    // A bomb that hit the hero shows no worth; one destroyed by a weapon does.
    if (byWeapon) showWorth(*sprite, object);
}

void ItemLayer2::explode(ScaledSprite* sprite, int id) {
    ParticleManager::get()->makeParticleSystem(PARTICLE_BOMB, this, sprite, scene_->getNubbo());
    for (const char* animation : getLook(id).debris) {
        // A missile fills two of the four places, and the rest are null.
        if (!animation) continue;
        // Debris belongs to no tile, so no contact scan sees it, and deleteItemSprite just puts it
        // back in the pool.
        ScaledSprite* debris = addChild(pool_.getScaledSprite());
        debris->setPosition(sprite->getPosition());
        playAndDelete(debris, animation);
    }
}

}  // namespace nubbo
