// One frame of everything that flies, and what the weapons and the attacks do alike.
#include "Play/Boss/Boss5/Boss5Layer.h"
#include "Play/PlayManager/ParticleManager/ParticleTypes.h"
#include "Play/PlayManager/Tuning.h"

namespace nubbo {

using namespace boss5;

namespace {

// In design pixels.
constexpr float kHomingEndsWithin = 100;
constexpr float kEatenCandyRise = 2;

}  // namespace

void Boss5Layer::fight(float seconds) {
    attacks_->strikeTargets([this](Target& target) { weapons_->strikeWithShots(target); });
    sweep([this, seconds](Node& child) {
        if (!isFixture(child)) stepSprite(static_cast<ScaledSprite&>(child), seconds);
    });
}

void Boss5Layer::stepSprite(ScaledSprite& sprite, float seconds) {
    switch (sprite.getTag()) {
        case kLaserItem:
        case kMissileItem:
        case kCandy:
        case kRuby: scrollWithWorld(sprite, seconds); return drops_.step(sprite);
        case kEatenCandy: sprite.moveBy({0, kEatenCandyRise * posScale()}); [[fallthrough]];
        case kRemains:
        case kHeroRemains: return scrollWithWorld(sprite, seconds);
        default: return isHeroOwn(sprite) ? weapons_->step(sprite) : attacks_->step(sprite);
    }
}

bool Boss5Layer::isFixture(const Node& child) const {
    return BossLayer::isFixture(child) || child.hasTag(kFixture) || child.hasTag(kParticleSystemTag);
}

// Something keeps hold of each of these, and takes it away itself.
bool Boss5Layer::hasLeft(const Node& child) const {
    for (const Tag held : {kRocket, kBeamPanel, kBombPanel, kBeam, kFaintBeam, kHeroLaser}) {
        if (child.hasTag(held)) return false;
    }
    return BossLayer::hasLeft(child);
}

// At the end of a phase. Whatever holds a sprite lets go of it before it goes back to the pool.
void Boss5Layer::clearField() {
    attackMode_ = AttackMode::Idle;
    attacks_->stop();
    weapons_->ceaseFire();
    sweepAway();
}

ScaledSprite* Boss5Layer::launch(Tag tag, std::string_view animation, Vec2 position, int z) {
    ScaledSprite* sprite = spawn(tag, position, z);
    sprite->run(animateForever(animation));
    return sprite;
}

void Boss5Layer::addEffect(Tag tag, std::string_view animation, Vec2 position, int z) {
    playAndDelete(spawn(tag, position, z), animation);
}

void Boss5Layer::doItemEffect(ScaledSprite* sprite, std::string_view animation, Tag remains) {
    sprite->setTag(remains);
    playAndDelete(sprite, animation);
}

void Boss5Layer::blowUp(ScaledSprite* sprite, Tag remains) {
    doItemEffect(sprite, "ANIM_EXPLODE_1", remains);
    shakeCharacter();
}

bool Boss5Layer::checkHeroCollision(const Node& sprite) {
    // The layer's own shake does not count against the hero.
    const Box hero =
        Box::ofSprite(*hero_->getCharacterSprite()).shrunk(hero_->getBodyMarginX(), hero_->getBodyMarginY());
    return getBox(sprite).touches(hero) && hurtHero();
}

void Boss5Layer::homeIn(Node& sprite, float velocity, float share) const {
    const Vec2 hero = getHeroPosition();
    const bool isAhead = sprite.getX() > hero.x + kHomingEndsWithin * posScale();
    sprite.moveBy({-velocity, isAhead ? (hero.y - sprite.getY()) * share : 0});
}

}  // namespace nubbo
