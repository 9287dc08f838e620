// The machine's body: its entry, its parts, the hits it takes, and its defeat.
#include "Play/Boss/Boss5/Boss5Layer.h"

#include "Core/Format.h"
#include "DataModule/Achievements/AchievementId.h"
#include "DataModule/Items/ItemCodes.h"
#include "Play/PlayManager/Tuning.h"

namespace nubbo {

using namespace boss5;

namespace {

// Tags for the actions of a part, so that attack and idle can be stopped without cutting off a
// flash.
enum class PartAction { Attack, Idle, Flash };

/// Lengths are in design pixels from the body's position.
struct Shape {
    int parts;
    const char* idle;
    float reachLeft;
    float reachBelow;
    float reachAbove;
    // Added to the middle of the body's upper edge to place the health bar.
    Vec2 barOverTop;
};

// Indexed by the value of Phase, so the rows must keep its order.
constexpr Shape kShapes[] = {
    {6, "ANIM_BOSS_5_PINK_1_IDLE_%d", 123, 115, 132, {0, 0}},
    {4, "ANIM_BOSS_5_PINK_2_IDLE_%d", 0, 68, 90, {30, 18}},
};

constexpr Vec2 kBarFillStart{3, 9};
constexpr float kExplosionSpread = 50;
constexpr float kFlashSeconds = 0.02f;
constexpr int kFullTint = 255;
/// The idle body closes this share of the way to its resting height each frame, and the last pixels at once.
constexpr float kSettleShare = 1.0f / 20;
// Without this the body would come ever nearer but not arrive. From 40 pixels away it moves 2,
// then 1.9, and takes the rest in one go once less than 2 is left.
constexpr float kSettledPixels = 2;

const Shape& getShape(Boss5Layer::Phase phase) {
    return kShapes[static_cast<int>(phase)];
}

// The two tints are relative and cancel out, so a flash has to run to its end to give the part its
// colour back.
Ref<Action> darkenOnce() {
    return sequence(tintBy(kFlashSeconds, -kFullTint, -kFullTint, -kFullTint),
                    tintBy(kFlashSeconds, kFullTint, kFullTint, kFullTint));
}

}  // namespace

void Boss5Layer::initBoss() {
    hp_ = tuning().BOSS_5_MAX_HP;
    explosionSpread_ = kExplosionSpread;
    weapons_ = addChild(make<HeroWeapons>(*this), 0, kFixture);
    attacks_ = addChild(make<AttackCycle>(*this), 0, kFixture);

    makeBossSprite("Boss_Pink2_phase1_back.png", getPartCount());
    makeBossAnimIdle();
    // Waits beyond the right edge, at its resting height, by half its own width. In a window 960
    // wide, a body 200 wide is put 1060 to the right.
    bossSprite_->setPosition(designToWindow(Vec2{0, kFirstPhasePlace.y}) +
                             Vec2{screenSize().width + bossSprite_->getScaledSize().width / 2, 0});
}

void Boss5Layer::enter() {
    // The fight, the health bar and the hero's weapons start only once the body has arrived.
    travelTo(designToWindow(kFirstPhasePlace).x, [this] { setPlayingState(); });
}

void Boss5Layer::setPlayingState() {
    startFighting();
    weapons_->makeNubboWeaponLabel();
    weapons_->changeWeapon(Boss5Weapon::BB);
}

void Boss5Layer::startFighting() {
    bossState_ = BOSS_STATE_FIGHTING;
    makeHPBar(make<BossBar>(kBarFillStart), getBarPosition(), tuning().BOSS_5_MAX_HP);
    attacks_->restartAttack();
}

// The boss's projectiles hang where they are, and fly on after a repair.
void Boss5Layer::onGameOver() {
    weapons_->ceaseFire();
    // Goes through a copy, because deleting a sprite may change the list of children.
    for (const Ref<Node>& child : copyChildren()) {
        if (isHeroOwn(*child)) deleteItemSprite(child.get());
    }
}

void Boss5Layer::onRepaired() {
    attacks_->getPanels().resumeBeamSound();
}

void Boss5Layer::update(float seconds) {
    // The body moves first, so that the health bar is placed by its new position in the same
    // frame.
    if (phase_ == Phase::Second) leadBody();
    if (hpBar_) hpBar_->setPosition(getBarPosition());
    weapons_->placeLabel();
    BossLayer::update(seconds);
}

void Boss5Layer::leadBody() {
    const float y = bossSprite_->getY();
    // The Gun mode has no branch here: the gun run moves the body by actions, and a second mover
    // would pull against them.
    if (attackMode_ == AttackMode::Idle) {
        const float way = designToWindow(kSecondPhasePlace).y - y;
        bossSprite_->moveBy({0, std::abs(way) < kSettledPixels ? way : way * kSettleShare});
    } else if (attackMode_ == AttackMode::Missiles) {
        // Closes a share of the gap each frame. With a factor of 0.1 and the hero 100 pixels
        // higher, the body climbs 10, then 9 if the hero stays.
        bossSprite_->moveBy({0, (getHeroPosition().y - y) * tuning().BOSS_5_PHASE_2_MISSILE_TARGET_SPEED_TIMES});
    }
}

int Boss5Layer::getPartCount() const {
    return getShape(phase_).parts;
}

Vec2 Boss5Layer::getBarPosition() const {
    return nearBoss(getShape(phase_).barOverTop) + Vec2{0, bossSprite_->getScaledSize().height / 2};
}

Box Boss5Layer::getPinkBox() const {
    const Shape& shape = getShape(phase_);
    // The body's position is the right edge of the box. In the first phase, at design position
    // (700, 300), it spans 577 to 700 across and 185 to 432 in height; in the second it has no
    // width.
    const Vec2 lowerLeft = nearBoss({-shape.reachLeft, -shape.reachBelow});
    const Vec2 upperRight = nearBoss({0, shape.reachAbove});
    return {lowerLeft.x, upperRight.x, lowerLeft.y, upperRight.y};
}

void Boss5Layer::makeBossAnimIdle() {
    for (int i = 0; i < getPartCount(); ++i) {
        parts_[i]->stopActionByTag(PartAction::Attack);
        parts_[i]->stopActionByTag(PartAction::Idle);
        parts_[i]->run(animateForever(format(getShape(phase_).idle, i + 1)), PartAction::Idle);
    }
}

// Only the last part carries onEnd, so it is called once for the whole body. If that part's attack
// action is stopped first, as makeBossAnimIdle does, onEnd is not called.
void Boss5Layer::playParts(const char* animations, std::function<void()> onEnd) {
    const int last = getPartCount();
    for (int part = 1; part <= last; ++part) {
        Ref<Action> action = animate(format(animations, part));
        if (part == last) action = sequence(action, call(onEnd));
        parts_[part - 1]->run(action, PartAction::Attack);
    }
}

void Boss5Layer::returnToBossIdle() {
    attackMode_ = AttackMode::Idle;
    // Outside the fighting state the mode is still reset, but the parts keep the animation they
    // have.
    if (isFighting()) makeBossAnimIdle();
}

bool Boss5Layer::hitWithAttack(int damage) {
    // A hit counts for nothing before the fight starts, after it ends or once the hero is dead.
    if (!isFighting() || hero_->getLifeState() == LIFE_DEAD) return false;
    setHP(hp_ - damage);
    flashParts();
    if (hp_ > 0) return true;

    // Running out of health in the first phase changes the phase; only in the second does it end
    // the fight.
    if (phase_ == Phase::First) {
        changePhase();
    } else {
        clearPlaying();
    }
    return !isOver();
}

void Boss5Layer::flashParts() {
    for (Sprite* part : parts_) {
        // A flash lasts 4 * 0.02 = 0.08 s. Hits that land within it start no second one, whose
        // tints would mix with the first.
        if (!part->getActionByTag(PartAction::Flash))
            part->run(sequence(darkenOnce(), darkenOnce()), PartAction::Flash);
    }
}

void Boss5Layer::clearPlaying() {
    clearField();
    BossLayer::clearPlaying();
    hero_->setCashItemState(ITEM_CLOUD, true);
}

// Its engines go on running as it leaves.
void Boss5Layer::onLeaving() {
    // Stops the moves of the body sprite itself, such as a gun run's, along with the callbacks in
    // them. The parts have actions of their own.
    bossSprite_->stopAllActions();
}

void Boss5Layer::onStageCleared() {
    if (!isPanelExplode()) awardAchievement(ACHIEVE_BOSS5_NO_PANEL_BLAST);
    BossLayer::onStageCleared();
}

}  // namespace nubbo
