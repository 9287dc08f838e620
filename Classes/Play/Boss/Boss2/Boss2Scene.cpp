/*
 * Sets up the second boss's stage and passes what the hero touches to the fight layer. Bombs and
 * zappers test the shield, and batteries charge it.
 */
#include "Play/Boss/Boss2/Boss2Scene.h"

#include "Play/Boss/Boss2/Boss2Layer.h"

namespace nubbo {

Boss2Scene::Boss2Scene() : BossScene(SCENE_TYPE_BOSS2, {ACHIEVE_BOSS2_QUICK, 120, ACHIEVE_BOSS2_DEATHS_30, 30}) {
    streamBossPieces(1);
}

BossLayer* Boss2Scene::addBossLayer() {
    return fight_ = getCameraLayer()->addChild(Boss2Layer::node(), 1);
}

bool Boss2Scene::doWithItems(const tileObject* object) {
    // Only a bomb can answer false here, which happens when no shield is up.
    if (object->id == OBJECT_BOMB || object->id == OBJECT_MOVING_BOMB) return fight_->hitWithBomb();
    if (isBoss2Zapper(object->id)) fight_->hitWithZapper();
    if (object->id == OBJECT_BATTERY) fight_->increaseCharge();
    return true;
}

}  // namespace nubbo
