// What the belt carries to the hero: weights, which pass it by, bombs, rubies and candy.
#include <cstdlib>

#include "DataModule/Items/ItemCodes.h"
#include "Play/Boss/Boss4/Boss4Layer.h"
#include "Play/Boss/Boss4/Boss4Room.h"
#include "Play/PlayManager/PlayManager.h"
#include "Play/World/BlockLayer.h"

namespace nubbo {

using namespace boss4;

namespace {

// In design pixels.
constexpr float kInsideBoxX = 930;
/// A weight's picture has a margin under it.
constexpr float kWeightBottom = 94;
// Narrows the hero's box, so that an item has to come closer before it is eaten.
constexpr float kMouthInset = 30;

// One for each explosion animation, whose names end in _1 and _2.
constexpr int kRocketPieces = 2;

/// A candy is worth the same in every colour.
int getObjectOf(const Node& item) {
    if (item.hasTag(Boss4Layer::kStar)) return OBJECT_RUBY;
    return item.hasTag(Boss4Layer::kLargeCandy) ? OBJECT_CANDY_100 : OBJECT_CANDY_10;
}

}  // namespace

void Boss4Layer::makeBeltObject(BeltObject kind) {
    ScaledSprite* object = nullptr;
    if (kind == BeltObject::Weight) {
        object = spawn(kWeight, {}, kBeltZ);
        object->setFrame("Boss_Metal_weight_00.png");
    } else if (kind == BeltObject::Bomb) {
        object = spawn(kBomb, {}, kBeltZ);
        object->run(animateForever("ANIM_OBSTACLE_BOMB_NORMAL"));
    } else {
        object = makeItemSprite();
    }
    const Vec2 corner{kInsideBoxX, kind == BeltObject::Weight ? kWeightBottom : kBeltTop};
    // The object is placed only now, as its size depends on its picture: half of that is added to
    // get from the lower left corner to the centre.
    object->setPosition(designToWindow(corner) + object->getScaledSize().centre());
}

ScaledSprite* Boss4Layer::makeItemSprite() {
    ScaledSprite* item = spawn(getRandomItemID(), {}, kBeltZ);
    if (item->hasTag(kStar)) {
        item->run(animateForever("ANIM_ITEM_RUBY"));
    } else {
        // The colour only picks the look. The tag keeps the size, which is what getObjectOf() goes
        // by later.
        BlockLayer::makeAnimObjects(item, getObjectOf(*item) + static_cast<int>(lrand48() % kCandyColours));
    }
    return item;
}

float Boss4Layer::getBeltSpeed() const {
    const float haste = hero_->isCashItemOn(ITEM_HASTE) ? tuning().HASTE_ITEM_VELOCITY_ADD : 0;
    return tuning().BOSS_4_BELT_RUNNING_VELOCITY + haste;
}

void Boss4Layer::checkBombCollision(ScaledSprite* bomb) {
    Box front = getHeroBody();
    // The box is cut at the hero's x, so a bomb already behind it does not count. The layer's own
    // x is taken off to match the bomb's coordinates: 500 less 20 gives 480.
    front.left = hero_->getCharacterSprite()->getX() - getX();
    // touchHero() is asked only on contact; if it declines, the bomb stays as it is.
    if (!front.touches(Box::ofSprite(*bomb)) || !touchHero(OBJECT_BOMB)) return;
    doItemEffect(bomb);
    shakeRoom();
}

void Boss4Layer::pullToHero(ScaledSprite* candy) {
    if (!hero_->isCashItemOn(ITEM_MAGNET)) return;
    const Vec2 way = hero_->getCharacterSprite()->getPosition() - Vec2{getX(), 0} - candy->getPosition();
    // The candy moves by a fraction of the way per call, so the pull is strongest far off and
    // eases near the hero.
    candy->moveBy({way.x * tuning().MAGNET_X_VELOCITY_TIMES, way.y * tuning().MAGNET_Y_VELOCITY_TIMES});
}

void Boss4Layer::checkItemCollision(ScaledSprite* item) {
    // Read before the tag changes: an eaten item would pass for a small candy.
    const int id = getObjectOf(*item);
    if (!getHeroBox().shrunk(kMouthInset * posScale(), 0).touches(Box::ofSprite(*item)) || !touchHero(id)) return;

    item->setTag(kEatenItem);
    item->stopAllActions();
    item->run(sequence(animate(id == OBJECT_RUBY ? "ANIM_ITEM_RUBY_EAT" : "anim_item_candy_eat"), call([this, item] {
                           deleteItemSprite(item);
                           shutUpNubbo();
                       })));
    if (id == OBJECT_RUBY) return;
    item->run(MovingLayer::riseOfEatenCandy());
    // Adding the layer's x leads back from its coordinates to the hero's.
    hero_->makeItemEffect(PlayManager::get()->getTileObject(id), item->getX() + getX(), item->getY());
}

void Boss4Layer::shutUpNubbo() {
    hero_->doWithObjects(nullptr, 0);
}

void Boss4Layer::doItemEffect(ScaledSprite* sprite) {
    // Whatever is not a rocket bursts as a bomb.
    if (sprite->hasTag(kRocket)) {
        explode(sprite, kEffect, "ANIM_BOSS_4_ROCKET_EXPLODE", kRocketPieces);
    } else {
        explode(sprite, kEffect, "ANIM_OBSTACLE_BOMB_NORMAL_EXPLODE");
    }
}

}  // namespace nubbo
