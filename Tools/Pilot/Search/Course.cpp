/*
 * Copies a stage's tiles and the hero's starting values out of the live scene, so that a forecast
 * can run without touching the game. Terrain goes into a grid of blocks, and other known tiles
 * become things or movers with a box each. The things are then sorted by column and indexed,
 * because the runner looks up its surroundings through getFirstThing again and again.
 */
#include "Pilot/Search/Course.h"

#include "Architect/Widgets/ScaledSprite.h"
#include "Core/Clock.h"
#include "Graphics/AnimationCache.h"
#include "Graphics/SpriteFrameCache.h"
#include "Play/Hero/HeroRules.h"
#include "Play/Hero/Nubbo.h"
#include "Play/PlayManager/Map/TileArrayLayer.h"
#include "Play/PlayManager/PlayManager.h"
#include "Play/Screens/PlayScene.h"

namespace tools {

using namespace nubbo;

namespace {

Size sizeOf(std::string_view frameName) {
    const SpriteFrame* frame = SpriteFrameCache::get().find(frameName);
    return frame ? frame->size : Size{};
}

/// Of an animation that the stage has; 0 for one that it has not.
int framesOf(std::string_view animation) {
    if (!AnimationCache::get().contains(animation)) return 0;
    const float seconds = AnimationCache::get().find(animation)->getDuration();
    // The tolerance keeps a duration that rounding has put a hair above 10 frames from counting as
    // 11.
    return static_cast<int>(std::ceil((seconds - kTimeTolerance) / kFrameSeconds));
}

}  // namespace

Course::Course(PlayScene& scene, bool goodies) {
    const auto& grid = static_cast<const TileArrayLayer&>(*scene.getTileLayer("Block", false));
    columns = grid.getWidth();
    rows = grid.getHeight();
    blocks.resize(static_cast<std::size_t>(columns) * rows);

    const auto add = [&](const MapTile& tile) {
        const int id = tile.objectSourceID;
        const tileObject* object = PlayManager::get()->getTileObject(id);
        if (!object) return;
        if (isBlockTile(id)) {
            // Column by column, with rows counted from 1, as getBlock reads it: in a map of 10
            // rows, column 2, row 1 is at index 20.
            blocks[tile.x * rows + tile.y - 1] = {id, object->specialKind};
            return;
        }
        // Leaving here also keeps a skipped ruby out of rubyColumns, so the planner does not count
        // it as missed.
        if (!goodies && id < OBJECT_BOMB) return;
        if (id == OBJECT_RUBY) rubyColumns.push_back(tile.x);
        const Vec2 corner = Vec2{static_cast<float>(tile.x), static_cast<float>(tile.y)} * kTileSize;
        (isFlyingBomb(id) ? movers : things)
            .push_back({id, tile.x, Box::ofObject(*object, corner + sizeOf(object->fileName).centre())});
    };
    for (const Ref<MapTile>& cell : grid.getCells()) add(*cell);
    for (const char* name : {"Item1", "Item2"}) {
        if (const TileLayer* layer = scene.getTileLayer(name, false)) {
            for (const Ref<MapTile>& tile : layer->getTiles()) add(*tile);
        }
    }

    std::ranges::stable_sort(things, {}, &Thing::column);
    // Things in columns 2, 2 and 5 of a map 6 wide give 0 0 0 2 2 2 3. The extra entry at the end
    // lets a loop over the last columns find its end.
    for (int column = 0; column <= columns; ++column) {
        firstThings.push_back(
            static_cast<int>(std::ranges::lower_bound(things, column, {}, &Thing::column) - things.begin()));
    }

    const Nubbo& hero = *scene.getNubbo();
    flight = scene.getChapterID() == hero::kFlightChapter && scene.getSceneType() != SCENE_TYPE_BLITZ;
    velocity = hero.getCharacterBaseVelocity();
    heroX = hero.getCharacterSprite()->getX();
    heroY = hero.getCharacterSprite()->getY();
    const Rect body = hero.getCharacterSprite()->getBoundingBox();
    heroSize = {body.width, body.height};
    bulletSize = sizeOf("Gorvane_tank_bullet_Lv1.png");
    eggShotFrames = framesOf("ANIM_EGG_BODY_SHOOT");
    tankShotFrames = framesOf("ANIM_NUBBO_TANK_SHOOT_PRE");
}

}  // namespace tools
