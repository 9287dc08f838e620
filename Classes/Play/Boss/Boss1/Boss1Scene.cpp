/*
 * Sets up the first boss's stage, puts the fight layer under the camera layer, and hands the
 * laser's hits to that layer.
 */
#include "Play/Boss/Boss1/Boss1Scene.h"

#include "Play/Boss/Boss1/Boss1Layer.h"

namespace nubbo {

Boss1Scene::Boss1Scene() : BossScene(SCENE_TYPE_BOSS1, {ACHIEVE_BOSS1_QUICK, 60, ACHIEVE_BOSS1_DEATHS_20, 20}) {
    streamBossPieces(0);
}

BossLayer* Boss1Scene::addBossLayer() {
    return fight_ = getCameraLayer()->addChild(Boss1Layer::node(), -1);
}

bool Boss1Scene::checkNubboLaserCollision(ScaledSprite* laser, bool shake) {
    return fight_->checkNubboLaserCollision(laser, shake);
}

}  // namespace nubbo
