/*
 * Shows the objects that steer a run and lets each act once on the hero. showObject gives an
 * object a pooled sprite, hidden if it is a mere trigger, and showTile puts its tile among the
 * shown ones. checkObjectCollision then scans those tiles, marks a touched one as used and hands
 * it to trigger, which calls the hero or the scene.
 */
#include "Play/World/ItemLayer1.h"

#include "Actions/Actions.h"
#include "Graphics/AnimationCache.h"
#include "Play/Hero/Nubbo.h"
#include "Play/PlayManager/Map/NubboMapReader.h"
#include "Play/Screens/PlayScene.h"

namespace nubbo {
namespace {

constexpr AnimationRow kAnimations[] = {
    {"anim_check_point_pass", "Object_checkpoint_%02d.png", 8, 0.05f},
    {"ANIM_END_POINT_1", "Object_ending_01_%02d.png", 5, 0.07f},
    {"ANIM_END_POINT_2", "Object_ending_02_%02d.png", 5, 0.07f},
    {"ANIM_END_POINT_3", "Object_ending_03_%02d.png", 5, 0.07f},
    {"ANIM_END_POINT_4", "Object_ending_04_%02d.png", 5, 0.07f},
    {"ANIM_END_POINT_5", "Object_ending_05_%02d.png", 5, 0.07f},
};

/// A repair sets the hero down this many pixels above the middle of the checkpoint.
constexpr float kRepairLift = 20;

// These keep a sprite although nobody sees it, because the contact test needs its position.
bool isUnseenTrigger(int id) {
    return id == OBJECT_EGG_BOMB || id == OBJECT_END_POINT || id == OBJECT_BALLOON_FAIL || isTutorialTrigger(id) ||
           isUtilBalloon(id);
}

}  // namespace

ItemLayer1::ItemLayer1() : ObjectLayer(kItemLayer1Name, {.columnsAhead = 20, .columnsBehind = 1}) {}

void ItemLayer1::makeAnimationCacheWithLoadedTexture() {
    AnimationCache::get().add(kAnimations);
}

void ItemLayer1::showObject(MapTile& tile, const tileObject& object) {
    const Ref<ScaledSprite> sprite = pool_.getScaledSprite(object.fileName);
    sprite->setVisible(!isUnseenTrigger(object.id));
    showTile(tile, object, sprite);
}

void ItemLayer1::checkObjectCollision(Nubbo* hero) {
    const Box heroBox = getHeroBox();
    for (const Ref<MapTile>& tile : shownTiles_) {
        if (tile->state != TILE_SHOWN || !heroBox.touches(getBox(*tile))) continue;
        // Marked before it acts, so a hero who stays on the object does not set it off again in
        // the next frame.
        tile->state = TILE_USED;
        if (!trigger(*tile, *hero)) return;
    }
}

bool ItemLayer1::trigger(const MapTile& tile, Nubbo& hero) {
    const int id = tile.objectSourceID;
    if (id == OBJECT_CHECKPOINT) {
        hero.setLastRepairPoint(tile.sprite->getX(), tile.sprite->getY() + kRepairLift);
        hero.makeCheckPointEffect();
        tile.sprite->run(animate("anim_check_point_pass"));
    } else if (id == OBJECT_EGG_BOMB) {
        hero.makeBombEgg(tile.sprite->getY());
    } else if (id == OBJECT_END_POINT) {
        hero.endNubbo();
    } else if (isTutorialTrigger(id)) {
        // Tutorials are numbered from 1, so the first id gives 1; the balloons below count from 0.
        scene_->showTutorial(id - OBJECT_TUTORIAL + 1);
    } else if (isUtilBalloon(id)) {
        hero.makeUtilBalloon(id - OBJECT_UTIL_BALLOON);
    } else if (id == OBJECT_BALLOON_FAIL) {
        hero.makeUtilBalloonFail();
    }
    // Checkpoints and egg gunners let the scan go on. A goal, a tutorial or a balloon ends it, and
    // a tile not reached stays shown and can act in a later frame.
    return id == OBJECT_EGG_BOMB || !isUnseenTrigger(id);
}

}  // namespace nubbo
