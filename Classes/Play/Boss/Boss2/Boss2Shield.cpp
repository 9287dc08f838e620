// The hero's side of the race for batteries: the charge bar, and the shield that a full one gives.
#include "Play/Boss/Boss2/Boss2Layer.h"
#include "Play/PlayManager/Tuning.h"

namespace nubbo {
namespace {

// In design pixels from the hero's centre.
constexpr Vec2 kChargeBarOffset{-10, 90};
constexpr Vec2 kShieldOffset{0, 10};

}  // namespace

bool Boss2Layer::isOverCharged() const {
    return batteryCount_ >= tuning().BOSS_2_BATTERY_NUMBER_TO_OVERCHARGE;
}

void Boss2Layer::makeChargeBar() {
    chargeBar_ = addChild(make<BossBar>(Vec2{}, "Boss_Hunter_charge_00.png", "Boss_Hunter_charge_01.png"));
    const Vec2 centre = chargeBar_->getContentSize().centre();
    chargeBar_->getFill()->setY(centre.y);
    inside(chargeBar_).addSprite("Boss_Hunter_charge_02.png", {})->setPosition(centre);
    updateChargeBar();
    followHero();
}

void Boss2Layer::updateChargeBar() {
    if (chargeBar_) chargeBar_->show(batteryCount_, tuning().BOSS_2_BATTERY_NUMBER_TO_OVERCHARGE);
}

void Boss2Layer::removeChargeBar() {
    removeChild(std::exchange(chargeBar_, nullptr));
}

void Boss2Layer::followHero() {
    const Vec2 hero = hero_->getCharacterSprite()->getPosition();
    if (chargeBar_) chargeBar_->setPosition(hero + kChargeBarOffset * posScale());
    if (Node* shield = getChildByTag(kShield)) {
        shield->setPosition(hero + kShieldOffset * posScale());
        shield->setVisible(true);
    }
}

void Boss2Layer::increaseCharge() {
    if (isOverCharged()) return;
    ++batteryCount_;
    updateChargeBar();
    if (isOverCharged()) makeOverCharge();
}

void Boss2Layer::makeOverCharge() {
    // One that is still breaking gives way to the new one.
    if (auto* broken = getChildByTag<ScaledSprite>(kShield)) onOverChargeRemoved(broken);
    ScaledSprite* shield = spawn(kShield, {}, 1);
    shield->setVisible(false);
    shield->run(animateForever("ANIM_BOSS_2_OVERCHARGE_SHIELD"));
}

bool Boss2Layer::hitWithBomb() {
    if (!isOverCharged()) return false;
    removeOverCharge();
    return true;
}

void Boss2Layer::hitWithZapper() {
    if (!hitWithBomb()) hero_->makeNubboDead();
}

// The hero is safe for as long as the shield takes to break.
void Boss2Layer::removeOverCharge() {
    overChargeBroken_ = true;
    batteryCount_ = 0;
    updateChargeBar();

    auto* shield = getChildByTag<ScaledSprite>(kShield);
    if (!shield) return;
    hero_->makeNubboInvincibleState(true);
    shield->stopAllActions();
    shield->run(sequence(animate("ANIM_BOSS_2_OVERCHARGE_SHIELD_BROKEN"),
                         call([this, shield] { onOverChargeRemoved(shield); })));
}

void Boss2Layer::onOverChargeRemoved(ScaledSprite* shield) {
    if (hero_->getLifeState() == LIFE_INVINCIBLE) hero_->makeNubboInvincibleState(false);
    deleteItemSprite(shield);
}

}  // namespace nubbo
