// The projectiles, pick-ups and effects of a fight, and their contacts with the hero.
#include <algorithm>
#include <numbers>
#include <typeinfo>

#include "Architect/PixelActions.h"
#include "Core/Format.h"
#include "Graphics/AnimationCache.h"
#include "Play/Boss/Common/BossLayer.h"
#include "Play/PlayManager/ParticleManager/ParticleManager.h"
#include "Play/PlayManager/PlayManager.h"

namespace nubbo {

void BossLayer::deleteItemSprite(Node* child) {
    // Callers may pass null, or a child that an earlier step has already removed.
    if (!child || child->getParent() != this) return;
    // The exact type counts: a subclass such as BossBar must not enter the pool, from which spawn
    // takes its empty sprites.
    if (typeid(*child) == typeid(ScaledSprite)) {
        pool_.storeScaledSprite(static_cast<ScaledSprite*>(child));
    } else {
        removeChild(child);
    }
}

void BossLayer::playAndDelete(ScaledSprite* sprite, std::string_view animation) {
    // This also drops a movement or a removal still pending, so the sprite stays in place until
    // the animation ends.
    sprite->stopAllActions();
    sprite->run(sequence(animate(animation), call([this, sprite] { deleteItemSprite(sprite); })));
}

void BossLayer::explode(ScaledSprite* sprite, int explodingTag, const char* debris, int pieces) {
    // The tag changes before the animation starts, so tests by tag see an exploding sprite at once
    // and not only when it is gone.
    sprite->setTag(explodingTag);
    playAndDelete(sprite, "ANIM_EXPLODE_1");
    addDebris(*sprite, explodingTag, debris, pieces);
    ParticleManager::get()->makeParticleSystem(PARTICLE_BOMB, this, sprite, hero_, true);
}

void BossLayer::addDebris(const Node& source, int tag, const char* debris, int pieces) {
    for (int piece = 1; piece <= pieces; ++piece) {
        playAndDelete(spawn(tag, source.getPosition(), source.getZOrder()), format("%s_%d", debris, piece));
    }
}

void BossLayer::addDebrisAnimations(const char* debris, const char* frames) {
    for (int piece = 1; piece <= kDebrisPieces; ++piece) {
        // The doubled percent sign leaves a `%02d` for the frame number: "smoke" and piece 2 give
        // "smoke_02_%02d.png".
        AnimationCache::get().add(AnimationRow{format("%s_%d", debris, piece).c_str(),
                                               format("%s_%02d_%%02d.png", frames, piece).c_str(), 9, 0.05f});
    }
}

void BossLayer::shootAtAngle(ScaledSprite* bullet, float degrees, float pixelsPerSecond) {
    // Two screen widths carry the bullet past the edge from anywhere on the screen. The time
    // follows from the speed: 2000 pixels at 500 a second take 4 seconds.
    const float distance = 2 * screenSize().width;
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    bullet->run(CCMoveByInPixels::actionWithDuration(distance / pixelsPerSecond,
                                                     Vec2{std::cos(radians), std::sin(radians)} * distance));
}

float BossLayer::getFanAngle(int index, int count) {
    // Both ends belong to the fan: five bullets fly at 0, 45, 90, 135 and 180 degrees. A single
    // bullet gets 0, as the lower limit of 1 prevents a division by zero.
    return 180 * static_cast<float>(index) / static_cast<float>(std::max(count - 1, 1));
}

void BossLayer::sweep(const std::function<void(Node&)>& visit) {
    // The walk uses a copy, because visits may add or remove children, and its references keep
    // removed ones alive until the end. A visit must not start another sweep, which would
    // overwrite this list.
    swept_.assign(getChildren().rbegin(), getChildren().rend());
    for (const Ref<Node>& child : swept_) {
        if (bossState_ != BOSS_STATE_FIGHTING) break;
        // An earlier visit may have taken it away.
        if (child->getParent() != this) continue;
        if (hasLeft(*child)) {
            deleteItemSprite(child.get());
        } else {
            visit(*child);
        }
    }
    swept_.clear();
}

void BossLayer::sweepAway() {
    for (const Ref<Node>& child : copyChildren()) {
        if (!isFixture(*child)) deleteItemSprite(child.get());
    }
}

bool BossLayer::isOutOfScreen(const Node& node) {
    const auto [x, y] = node.getPosition();
    const auto [width, height] = node.getContentSize();
    // The margin is a full content size: a node 50 wide is gone at x = -50, or at the screen width
    // plus 50. A node of no size is gone on the very edge.
    return x <= -width || x >= screenSize().width + width || y <= -height || y >= screenSize().height + height;
}

void BossLayer::scrollWithWorld(Node& child, float seconds) const {
    // At 300 pixels a second, a frame of a sixtieth of a second moves the child 5 to the left.
    if (hero_->getRunningState() == RUNNING_RUN) child.moveBy({-hero_->getCharacterVelocity() * seconds, 0});
}

Box BossLayer::getHeroBox() const {
    return Box::ofSprite(*hero_->getCharacterSprite(), getX());
}

Box BossLayer::getHeroBody() const {
    return getHeroBox().shrunk(hero_->getBodyMarginX(), hero_->getBodyMarginY());
}

Box BossLayer::getObjectBox(int objectId, const Node& sprite) {
    const tileObject* object = PlayManager::get()->getTileObject(objectId);
    // An id that the catalogue lacks falls back to the sprite's own rectangle.
    return object ? Box::ofObject(*object, sprite.getPosition()) : Box::ofSprite(sprite);
}

bool BossLayer::touchHero(int objectId) {
    const tileObject* object = PlayManager::get()->getTileObject(objectId);
    // For an unknown id the hero is not asked, and the answer is false.
    return object && hero_->doWithObjects(object, 0);
}

bool BossLayer::hurtHero(int objectId) {
    if (!touchHero(objectId)) return false;
    hero_->shakeCharacter();
    return true;
}

}  // namespace nubbo
