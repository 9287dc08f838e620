/*
 * Sets up the room and passes calls between its two halves: a press goes from the belt to the
 * fight, and the release, the shakes and the stopping of the belt go from the fight to the belt.
 * It holds both layers by plain pointers, which reset() and addBossLayer() must set before any of
 * these calls is made.
 */
#include "Play/Boss/Boss4/Boss4Scene.h"

#include "Architect/PixelActions.h"
#include "Play/Boss/Boss4/Boss4BlockLayer.h"
#include "Play/Boss/Boss4/Boss4Layer.h"

namespace nubbo {
namespace {

constexpr int kFightZ = -1;
constexpr float kShakeSeconds = 0.3f;
constexpr Vec2 kShakeStrength{8, 8};

class Boss4BackGrounds : public EmptyBackGrounds {
public:
    void Initialize(PlayScene* scene) override {
        EmptyBackGrounds::Initialize(scene);
        on(this).addBackground("Backgrounds/bg_st4_wall00.png");
    }
};

}  // namespace

Boss4Scene::Boss4Scene() : BossScene(SCENE_TYPE_BOSS4, {ACHIEVE_BOSS4_QUICK, 120, ACHIEVE_BOSS4_DEATHS_30, 30}) {}

bool Boss4Scene::init() {
    addHero();
    addBackdrop(make<Boss4BackGrounds>());
    addItemLayers(make<EmptyItemLayer1>(), make<EmptyItemLayer2>());
    reset();
    addHud();
    return true;
}

void Boss4Scene::reset() {
    // Each reset makes a new belt, with its switch up. beltLayer_ is moved on to it before the
    // base class goes on, so that it does not point at the old one.
    const Ref<Boss4BlockLayer> belt = Boss4BlockLayer::node();
    setBlockLayer(belt);
    beltLayer_ = belt.get();
    BossScene::reset();
}

BossLayer* Boss4Scene::addBossLayer() {
    return fight_ = getCameraLayer()->addChild(Boss4Layer::node(), kFightZ);
}

void Boss4Scene::startPlaying(bool fresh) {
    BossScene::startPlaying(fresh);
    resumeBossBlockLayer();
}

void Boss4Scene::pauseLayers(bool all) {
    // The belt's pieces stop only when all layers are to be paused; otherwise they run on.
    BossScene::pauseLayers(all);
    if (all) pauseBossBlockLayer();
}

void Boss4Scene::resumeLayers(bool all) {
    BossScene::resumeLayers(all);
    if (all) resumeBossBlockLayer();
}

void Boss4Scene::pauseBossBlockLayer() {
    // Pauses the pieces and not the layer itself, so a shake, which runs on the layer, still shows
    // on a belt that stands still.
    for (const Ref<Node>& piece : beltLayer_->getChildren()) piece->pause();
}

void Boss4Scene::resumeBossBlockLayer() {
    // A belt stopped by the boss's end must not start again when a popup closes.
    if (fight_->isOver()) return;
    for (const Ref<Node>& piece : beltLayer_->getChildren()) piece->resume();
}

bool Boss4Scene::getIsMagnetOn() const {
    return fight_->getIsMagnetOn();
}

void Boss4Scene::turnOnMagnet() {
    fight_->turnOnMagnet();
}

void Boss4Scene::turnOffSwitch() {
    beltLayer_->turnOffSwitch();
}

void Boss4Scene::shakeLayers() {
    fight_->run(CCShake::actionWithDuration(kShakeSeconds, kShakeStrength));
    beltLayer_->run(CCShake::actionWithDuration(kShakeSeconds, kShakeStrength));
}

}  // namespace nubbo
