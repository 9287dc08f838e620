/*
 * Runs the life of a boss fight, where the state decides what a frame does. While fighting, a
 * frame goes to the fight's own step; while dying, it clears the projectiles. Freezing stops the
 * update and pauses the whole tree, whereas a wall holds chosen children only. Health passes
 * through one setter, which keeps the value and the bar in step.
 */
#include "Play/Boss/Common/BossLayer.h"

#include <algorithm>

#include "Architect/PixelActions.h"
#include "Play/Screens/PlayScene.h"

namespace nubbo {
namespace {

void forEachInTree(Node& node, void (Node::*operation)()) {
    (node.*operation)();
    for (const Ref<Node>& child : node.getChildren()) forEachInTree(*child, operation);
}

}  // namespace

void BossLayer::Initialize(PlayScene* scene) {
    playScene_ = scene;
    hero_ = scene->getNubbo();
    initBoss();
}

void BossLayer::startPlaying(bool fresh) {
    if (fresh) return enter();
    // The boss fell together with the hero, and has its end still to play.
    if (beaten_) hero_->setNubboPlayingState(NUBBO_STATE_ENDING);
    onRepaired();
}

void BossLayer::freeze() {
    frozen_ = true;
    unscheduleUpdate();
    forEachInTree(*this, &Node::pause);
}

void BossLayer::thaw() {
    frozen_ = false;
    scheduleUpdate();
    forEachInTree(*this, &Node::resume);
}

void BossLayer::setHeroAtWall(bool atWall) {
    // A frozen fight is already held as a whole, and a resume here would set some of its children
    // moving again.
    if (frozen_) return;
    for (const Ref<Node>& child : getChildren()) {
        if (stopsAtWall(*child)) forEachInTree(*child, atWall ? &Node::pause : &Node::resume);
    }
}

void BossLayer::update(float seconds) {
    if (bossState_ == BOSS_STATE_FIGHTING) {
        fight(seconds);
    } else if (bossState_ == BOSS_STATE_DYING) {
        // Repeated each frame, so a projectile that still appears during the defeat goes too.
        sweepAway();
    }
}

bool BossLayer::isFixture(const Node& child) const {
    return &child == bossSprite_ || &child == hpBar_;
}

void BossLayer::makeBossSprite(std::string_view backFrame, int partCount, int z) {
    bossSprite_ = addChild(ScaledSprite::NormalSpriteWithSpriteFrameName(backFrame), z, kBossTag);
    for (int i = 0; i < partCount; ++i) {
        parts_.emplace_back(bossSprite_->addChild(make<Sprite>()))->setPosition(bossSprite_->getContentSize().centre());
    }
}

void BossLayer::stopBossActions() {
    bossSprite_->stopAllActions();
    // The parts run actions of their own, which stopping the boss sprite's does not end.
    for (Sprite* part : parts_) part->stopAllActions();
}

void BossLayer::travelTo(float x, std::function<void()> onArrival) {
    bossSprite_->run(sequence(CCMoveToInPixels::actionWithDuration(kTravelSeconds, {x, bossSprite_->getY()}),
                              call(std::move(onArrival))));
}

void BossLayer::makeHPBar(const Ref<BossBar>& bar, Vec2 position, int maxHP, int z) {
    removeHPBar();
    hpBar_ = addChild(bar, z);
    hpBar_->setPosition(position);
    // The new limit must be in place before setHP, which clamps to it and draws the bar.
    maxHP_ = maxHP;
    setHP(hp_);
}

void BossLayer::setHP(int hp) {
    // Until a bar has set the limit it is 0, and any health given here becomes 0.
    hp_ = std::clamp(hp, 0, maxHP_);
    if (hpBar_) hpBar_->show(hp_, maxHP_);
}

void BossLayer::removeHPBar() {
    removeChild(std::exchange(hpBar_, nullptr));
}

void BossLayer::shakeCharacter() {
    run(CCShake::actionWithDuration(0.3f, {8, 8}));
}

}  // namespace nubbo
