/*
 * Puts Neko's fight into the camera layer and passes on to it the changes of vision and the call
 * to leave.
 */
#include "Play/Boss/Boss3/Boss3Scene.h"

#include "Play/Boss/Boss3/Boss3Layer.h"

namespace nubbo {

Boss3Scene::Boss3Scene() : BossScene(SCENE_TYPE_BOSS3, {.manyDeaths = ACHIEVE_BOSS3_DEATHS_30, .deaths = 30}) {}

BossLayer* Boss3Scene::addBossLayer() {
    return fight_ = getCameraLayer()->addChild(Boss3Layer::node(), 1);
}

void Boss3Scene::setVisionLayer(bool on, bool remove) {
    BossScene::setVisionLayer(on, remove);
    // Null until addBossLayer() has run.
    if (fight_) fight_->setVisionMode(on);
}

void Boss3Scene::clearBoss() {
    fight_->clearPlaying();
}

}  // namespace nubbo
