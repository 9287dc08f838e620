/*
 * Scrolls a layer of the world with the hero and looks after the sprites of its tiles. Each update
 * moves the map and then lets the subclass fill in what has come near. showTile ties a sprite to a
 * tile and lists it in shownTiles_; a sprite leaves by scrolling past, by the end of its effect or
 * by a full clearing, and goes back to the pool. A listed tile must have a sprite, so the two are
 * given up together.
 */
#include "Play/World/MovingLayer.h"

#include <algorithm>

#include "Actions/Actions.h"
#include "App/ScreenMetrics.h"
#include "Architect/PixelActions.h"
#include "Graphics/AnimationCache.h"
#include "Play/Hero/Nubbo.h"
#include "Play/PlayManager/Tuning.h"
#include "Play/Screens/PlayScene.h"

namespace nubbo {
namespace {

/// An eaten candy rises this many design pixels while it pops.
constexpr float kCandyRise = 200;
// As long as the candy's eating animation, 8 frames of 0.07 seconds, after which the sprite is
// gone.
constexpr float kCandyRiseSeconds = 0.56f;

}  // namespace

void MovingLayer::Initialize(PlayScene* scene) {
    scene_ = scene;
    tileSize_ = kTileSize * posScale();
    mapOrigin_ = designToWindow(Vec2{});
}

void MovingLayer::update(float seconds) {
    // A layer that is held still goes on filling itself below.
    if (moving_) moveMap(scene_->getNubbo()->getCharacterVelocity() * getSpeedFactor() * seconds);
    fillLayer();
}

int MovingLayer::getFirstColumnInWindow() const {
    // The window may begin left of the design area, and a column partly in view counts: an origin
    // of 130 with tiles of 60 adds 3 columns, so 20 becomes 17.
    return getFirstColumn() - static_cast<int>(std::ceil(mapOrigin_.x / tileSize_));
}

// The hero's layer and those of the terrain and the items share a parent, and differ only by the scroll.
Vec2 MovingLayer::getHeroPosition() const {
    return scene_->getNubbo()->getCharacterSprite()->getPosition() - Vec2{getX(), 0};
}

Box MovingLayer::getHeroBox() const {
    return Box::ofSprite(*scene_->getNubbo()->getCharacterSprite(), getX());
}

Box MovingLayer::getHeroBoxInWholePixels(float marginX, float marginY) const {
    // The far edges count from the rounded near ones, so the box is the same size wherever it is.
    const Box near = getHeroBox().inWholePixels();
    const Size size = scene_->getNubbo()->getCharacterSprite()->getScaledSize();
    const Box whole{near.left, near.left + size.width, near.bottom, near.bottom + size.height};
    return whole.shrunk(marginX, marginY).inWholePixels();
}

Box MovingLayer::getBox(const MapTile& shownTile) {
    return Box::ofObject(*shownTile.object, shownTile.sprite->getPosition());
}

void MovingLayer::showTile(MapTile& tile, const tileObject& object, const Ref<ScaledSprite>& sprite, int z) {
    const Vec2 corner = Vec2{static_cast<float>(tile.x), static_cast<float>(tile.y)} * tileSize_;
    // Sprites are placed by their centre. With tiles of 60, a sprite of 60 by 60 in column 3, row
    // 2 goes to 210, 150 from the origin. Its size has to be final by now.
    sprite->setPosition(corner + sprite->getScaledSize().centre() + mapOrigin_);
    tile.sprite = addChild(sprite, z);
    tile.object = &object;
    tile.state = TILE_SHOWN;
    shownTiles_.emplace_back(&tile);
}

MapTile* MovingLayer::findTileOf(const ScaledSprite* sprite) const {
    const auto found = std::ranges::find(shownTiles_, sprite, &MapTile::sprite);
    return found == shownTiles_.end() ? nullptr : found->get();
}

void MovingLayer::deleteItemSprite(ScaledSprite* sprite) {
    if (const auto tile = std::ranges::find(shownTiles_, sprite, &MapTile::sprite); tile != shownTiles_.end()) {
        (*tile)->sprite = nullptr;
        // This would break a loop over shownTiles_, so no such loop may call this method.
        shownTiles_.erase(tile);
    }
    pool_.storeScaledSprite(sprite);
}

void MovingLayer::deleteAllSprites() {
    for (const Ref<MapTile>& tile : shownTiles_) tile->sprite = nullptr;
    shownTiles_.clear();
    // Storing a sprite takes it off the layer, hence the walk over a copy.
    for (const Ref<Node>& child : copyChildren()) pool_.storeScaledSprite(dynamic_cast<ScaledSprite*>(child.get()));
    // What is left are particle systems.
    removeAllChildren();
}

void MovingLayer::dropPassedTiles(int slackColumns) {
    const int limit = getFirstColumnInWindow() - slackColumns;
    std::erase_if(shownTiles_, [&](const Ref<MapTile>& tile) {
        if (tile->x >= limit) return false;
        // Wide objects stay until their right end has passed too: with a limit of 19, a tile in
        // column 17 stays if it is 3 columns wide and goes if it is 1 wide.
        if (tile->sprite->getScaledSize().width / tileSize_ >= static_cast<float>(limit - tile->x)) return false;
        tile->state = TILE_PASSED;
        pool_.storeScaledSprite(std::exchange(tile->sprite, nullptr));
        return true;
    });
}

void MovingLayer::pullMagnetizedTiles() {
    const Vec2 exact = getHeroPosition();
    const Vec2 hero{std::trunc(exact.x), std::trunc(exact.y)};
    for (const Ref<MapTile>& tile : shownTiles_) {
        if (!tile->magnet) continue;
        const Vec2 way = hero - tile->sprite->getPosition();
        // Covers a share of the remaining way per call, so the pull slows as the candy gets near:
        // a factor of 0.2 takes 20 of 100 pixels, then 16 of 80.
        tile->sprite->moveBy({way.x * tuning().MAGNET_X_VELOCITY_TIMES, way.y * tuning().MAGNET_Y_VELOCITY_TIMES});
    }
}

void MovingLayer::playForever(ScaledSprite& sprite, std::string_view name) {
    Animation* animation = AnimationCache::get().find(name);
    if (!animation || animation->frames.empty()) return;
    // The sprite is placed by its size before its actions start.
    sprite.setFrame(animation->frames.front().get());
    sprite.run(animateForever(Ref<Animation>(animation)));
}

void MovingLayer::playAndDelete(ScaledSprite* sprite, std::string_view animation) {
    // The sprite is given back by its own action, so stopping its actions early would leave it on
    // the layer.
    sprite->run(sequence(animate(animation), call([this, sprite] { deleteItemSprite(sprite); })));
}

Ref<Action> MovingLayer::riseOfEatenCandy() {
    return CCMoveByInPixels::actionWithDuration(kCandyRiseSeconds, {0, kCandyRise * posScale()});
}

void MovingLayer::playCandyEaten(ScaledSprite* sprite, const tileObject* object) {
    playAndDelete(sprite, "anim_item_candy_eat");
    sprite->run(riseOfEatenCandy());
    showWorth(*sprite, object);
}

void MovingLayer::showWorth(const ScaledSprite& sprite, const tileObject* object) {
    // Adding the scroll turns this layer's x into that of the hero's layer; y is the same in both.
    scene_->getNubbo()->makeItemEffect(object, sprite.getX() + getX(), sprite.getY());
}

}  // namespace nubbo
