/*
 * Puts the fight layer into the scene and passes two things on to its weapons: presses of the
 * action button, and the weapon items, which become a change of weapon. Both need addBossLayer to
 * have run, since fight_ is null until then.
 */
#include "Play/Boss/Boss5/Boss5Scene.h"

#include "Play/Boss/Boss5/Boss5Layer.h"

namespace nubbo {
namespace {

constexpr int kChapterIndex = 4;
/// Between the camera layer and the HUD.
constexpr int kFightZ = -7;

}  // namespace

Boss5Scene::Boss5Scene() : BossScene(SCENE_TYPE_BOSS5, {ACHIEVE_BOSS5_QUICK, 180, ACHIEVE_BOSS5_DEATHS_50, 50}) {
    streamBossPieces(kChapterIndex);
}

BossLayer* Boss5Scene::addBossLayer() {
    flying_ = landed_ = false;
    return fight_ = addChild(Boss5Layer::node(), kFightZ);
}

void Boss5Scene::nubboAttack(bool down) {
    fight_->getWeapons().nubboAttack(down);
}

bool Boss5Scene::doWithItems(const tileObject* object) {
    if (object->id == OBJECT_BOSS5_LASER) fight_->getWeapons().changeWeapon(Boss5Weapon::Laser);
    if (object->id == OBJECT_BOSS5_MISSILE) fight_->getWeapons().changeWeapon(Boss5Weapon::Missile);
    return false;
}

}  // namespace nubbo
