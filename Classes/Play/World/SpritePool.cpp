/*
 * Reuses idle sprites, last stored first, and makes a new one when none is left.
 */
#include "Play/World/SpritePool.h"

#include <algorithm>

#include "App/ScreenMetrics.h"

namespace nubbo {

Ref<ScaledSprite> SpritePool::getScaledSprite() {
    if (idle_.empty()) return ScaledSprite::NormalSpriteWithEmpty();
    Ref<ScaledSprite> sprite = std::move(idle_.back());
    idle_.pop_back();

    // Here rather than on storing: the action that stored the sprite may have touched it once more.
    sprite->resetLook();
    sprite->setPosition({});
    sprite->setScale(nodeScale());
    sprite->setRotation(0);
    sprite->setVisible(true);
    sprite->setTag(SCALED_SPRITE_TAG);
    return sprite;
}

Ref<ScaledSprite> SpritePool::getScaledSprite(std::string_view frameName) {
    Ref<ScaledSprite> sprite = getScaledSprite();
    sprite->setFrame(frameName);
    return sprite;
}

void SpritePool::storeScaledSprite(ScaledSprite* sprite) {
    // A sprite stored twice would later be handed to two users at once, so a second call does
    // nothing.
    if (!sprite || std::find(idle_.begin(), idle_.end(), sprite) != idle_.end()) return;
    // The pool takes its reference before removeFromParent() lets go of the parent's.
    if (getIdleCount() < kCapacity) idle_.emplace_back(sprite);
    sprite->cleanUp();
    sprite->removeAllChildren();
    sprite->removeFromParent();
}

}  // namespace nubbo
