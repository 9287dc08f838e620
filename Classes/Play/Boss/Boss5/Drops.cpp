/*
 * Leaves a random item where something was shot down, and then each frame tests whether the hero
 * takes it. An item's tag is the only record of its kind, and leads to its row in one table.
 * Taking an item changes that tag, so that the field no longer steps it here and it cannot be
 * taken twice.
 */
#include "Play/Boss/Boss5/Drops.h"

#include <cstdlib>

#include "DataModule/Items/ItemCodes.h"
#include "Play/Boss/Boss5/Boss5Layer.h"
#include "Play/Boss/Common/BossChance.h"
#include "Play/PlayManager/PlayManager.h"
#include "Play/World/BlockLayer.h"

namespace nubbo::boss5 {
namespace {

struct Kind {
    int object;
    /// A candy has none: it takes one of the colours.
    const char* look;
    const char* eaten;
    Tag remains;
};

/// From kLaserItem on.
constexpr Kind kKinds[] = {
    {OBJECT_BOSS5_LASER, "ANIM_ITEM_BOSS_5_LASER_NORMAL", "anim_action_item_eat", kRemains},
    {OBJECT_BOSS5_MISSILE, "ANIM_ITEM_BOSS_5_MISSILE_NORMAL", "anim_action_item_eat", kRemains},
    {OBJECT_CANDY_100, nullptr, "anim_item_candy_eat", kEatenCandy},
    {OBJECT_RUBY, "ANIM_ITEM_RUBY", "ANIM_ITEM_RUBY_EAT", kRemains},
};

const Kind& getKind(const Node& item) {
    // The item tags must follow one another in the order of the table. Only a tag of an item not
    // yet eaten may come here.
    return kKinds[item.getTag() - kLaserItem];
}

}  // namespace

Tag Drops::getRandomObjectID() {
    const Tuning& tune = tuning();
    const int rolled =
        rollWeighted({tune.BOSS_5_ITEM_LASER_FREQ, tune.BOSS_5_ITEM_ROCKET_FREQ, tune.BOSS_5_ITEM_CANDY_FREQ});
    // The weights stand for laser, missile and candy, in tag order. A roll of 2 is a candy, and a
    // roll of 3, past the last weight, is a ruby.
    const auto tag = static_cast<Tag>(kLaserItem + rolled);
    if (tag != kRuby) return tag;
    // Rubies are counted when they drop, not when they are taken, so a missed one still uses up
    // its place. After the third, a candy falls instead.
    if (!hasRubiesLeft()) return kCandy;
    ++rubiesDropped_;
    return kRuby;
}

void Drops::makeItem(const Node& source) {
    ScaledSprite* item = fight_.spawn(getRandomObjectID(), source.getPosition());
    if (const char* look = getKind(*item).look) {
        item->run(animateForever(look));
    } else {
        BlockLayer::makeAnimObjects(item, OBJECT_CANDY_100 + static_cast<int>(lrand48() % kCandyColours));
    }
}

void Drops::step(ScaledSprite& item) {
    if (item.hasTag(kCandy) && fight_.getHero().isCashItemOn(ITEM_MAGNET)) pullToHero(item);
    checkItemCollision(item);
}

void Drops::pullToHero(Node& candy) const {
    // Taking off the layer's x brings the hero into the coordinates of the candy.
    // checkItemCollision adds it again for the effect on the hero.
    const Vec2 way = fight_.getHeroPosition() - Vec2{fight_.getX(), 0} - candy.getPosition();
    // A share of the way that is left, so the pull weakens as the candy nears: at a factor of 0.1,
    // 200 pixels shrink to 180 and then to 162.
    candy.moveBy({way.x * tuning().MAGNET_X_VELOCITY_TIMES, way.y * tuning().MAGNET_Y_VELOCITY_TIMES});
}

void Drops::checkItemCollision(ScaledSprite& item) {
    const Kind& kind = getKind(item);
    if (!Boss5Layer::getObjectBox(kind.object, item).touches(fight_.getHeroBody()) || !fight_.touchHero(kind.object))
        return;
    // The row had to be looked up before this call, because the tag that it sets has no place in
    // the table.
    fight_.doItemEffect(&item, kind.eaten, kind.remains);
    fight_.getHero().makeItemEffect(PlayManager::get()->getTileObject(kind.object), item.getX() + fight_.getX(),
                                    item.getY());
}

}  // namespace nubbo::boss5
