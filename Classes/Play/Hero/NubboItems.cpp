// The utility items' effects on the hero, and those that a skin or a repair gives for free.
#include <algorithm>
#include <cstdlib>

#include "DataModule/Items/ZoItemReferenceWrapper.h"
#include "Play/Hero/HeroContext.h"
#include "Play/PlayManager/ParticleManager/ParticleManager.h"
#include "Play/UI/UILayer.h"

namespace nubbo {

using namespace hero;

namespace {

// Utility items, paid for or free, are switched through setCashItemState, which keeps an item's
// flag, particles and side effects in step. A free one is also remembered in items_.skinBonusItem
// or items_.repairBonusItem and can have its own timer. The slots and kUtilityLooks are both
// indexed by the item minus ITEM_HASTE, so the table has to follow the order of the item
// constants. ITEM_HEAL is the exception: it changes the hit points at once and keeps no slot
// state.
struct UtilityLook {
    particleType particles;
    soundKey sound;
};

/// From ITEM_HASTE on.
constexpr UtilityLook kUtilityLooks[] = {
    {PARTICLE_CASH_BOOSTER, soundKey::item_booster}, {PARTICLE_CASH_HEAL, soundKey::item_normal},
    {PARTICLE_CASH_CLOUD, soundKey::item_normal},    {PARTICLE_CASH_MAGNET, soundKey::item_magnet},
    {PARTICLE_CASH_DOUBLE, soundKey::item_normal},   {PARTICLE_CASH_INVISIBLE, soundKey::item_normal},
};

/// The tag of an item's definition is how many seconds it runs.
int secondsOf(int item) {
    return ZoDataManager::get()->getItemReferenceWrapper()->getTagFromItemID(item);
}

/// The item that brings a free magnet with it, for a skin with that ability.
int itemWithMagnet(SkinAbility ability) {
    if (ability == SKIN_ABILITY_MAGNET_WITH_CLOUD) return ITEM_CLOUD;
    return ability == SKIN_ABILITY_MAGNET_WITH_DOUBLE ? ITEM_DOUBLE : ITEM_ID_NONE;
}

}  // namespace

void Nubbo::readSkinPowers() {
    // Assigning the whole struct puts its other fields back to their defaults, so no range, time
    // or chance lingers from an earlier skin.
    skin_ = {inventory().getEquipSkinSpecialAbilID()};
    const float value = inventory().getEquipSkinSpecialAbilValue();
    switch (skin_.skinAbility) {
        case SKIN_ABILITY_MAGNET_RANGE: skin_.magnetRange = value; break;
        case SKIN_ABILITY_DOUBLE_AFTER_REPAIR: skin_.skinAbilityTime = static_cast<int>(value); break;
        case SKIN_ABILITY_MAGNET_WITH_CLOUD:
        case SKIN_ABILITY_MAGNET_WITH_DOUBLE:
            // The magnet is given the running time of the item that brings it, so the two last
            // equally long.
            skin_.skinAbilityTime = secondsOf(itemWithMagnet(skin_.skinAbility));
            skin_.miniMagnetRange = value;
            break;
        case SKIN_ABILITY_HEAL_AFTER_FORM: skin_.healChance = value; break;
        default: break;
    }
}

bool Nubbo::isCashItemOn(int item) const {
    // The check has to come first, as it keeps the index inside the array.
    return isUtilItem(item) && items_.utilities[item - ITEM_HASTE].on;
}

void Nubbo::setCashItemState(int item, bool on) {
    if (!isUtilItem(item)) return;
    // An item that the player pays for takes over from the free one, whose timer must not end it.
    if (on && item == items_.skinBonusItem) stopSkinBonusCashItem();
    if (on && item == items_.repairBonusItem) stopRepairBonus();

    if (item == ITEM_HEAL) {
        if (on) healTo(inventory().getHPCount());
        return;
    }

    UtilityItem& utility = items_.utilities[item - ITEM_HASTE];
    utility.on = on;
    // Particles of an earlier use stop before new ones start, so switching an item on twice does
    // not leave two sets running.
    stopParticles(utility.particles);
    if (on) utility.particles = showItemUsed(item);

    if (item == ITEM_HASTE) calcNubboVelocity(true);
    if (item == ITEM_INVISIBLE) setGhostly(on);
    // This calls setCashItemState again for the magnet, and it goes no deeper, because
    // itemWithMagnet does not return ITEM_MAGNET.
    if (on && item == itemWithMagnet(skin_.skinAbility)) startSkinBonusCashItem(ITEM_MAGNET);
}

Particles Nubbo::showItemUsed(int item) {
    const UtilityLook& look = kUtilityLooks[item - ITEM_HASTE];
    playSound(look.sound);
    return makeParticles(look.particles, true);
}

void Nubbo::setHP(int hp) {
    fate_.hp = hp;
    if (world_.uiLayer) world_.uiLayer->updateHPLabel(hp);
}

void Nubbo::healTo(int hp) {
    // The cap lets callers ask for one more point without checking whether the hero is already at
    // full health.
    setHP(std::min(hp, inventory().getHPCount()));
    showItemUsed(ITEM_HEAL);
}

void Nubbo::makeHealBySkinBonus() {
    // The chance is a fraction: 0.25 becomes 25, and a draw from 0 to 99 heals when it is 0 to 24.
    if (skin_.healChance > 0 && lrand48() % 100 < static_cast<int>(skin_.healChance * 100)) healTo(fate_.hp + 1);
}

void Nubbo::startSkinBonusCashItem(int item) {
    setCashItemState(item, true);
    // Noted only after the item is on. Were it set earlier, setCashItemState would take this very
    // item for a free one to be replaced, and stop it.
    items_.skinBonusItem = item;
    unschedule(&Nubbo::skinBonusCashItemScheduler);
    if (skin_.skinAbilityTime > 0) scheduleOnce(&Nubbo::skinBonusCashItemScheduler, skin_.skinAbilityTime);
}

void Nubbo::stopSkinBonusCashItem() {
    unschedule(&Nubbo::skinBonusCashItemScheduler);
    // The exchange forgets the item before switching it off, so the bonus is already closed when
    // setCashItemState runs.
    setCashItemState(std::exchange(items_.skinBonusItem, ITEM_ID_NONE), false);
}

void Nubbo::startRepairBonus() {
    setCashItemState(ITEM_INVISIBLE, true);
    // Set after the switch for the same reason as skinBonusItem, so that a later paid
    // ITEM_INVISIBLE can still take over.
    items_.repairBonusItem = ITEM_INVISIBLE;
    const int seconds = secondsOf(ITEM_REPAIR_LAST);
    if (seconds <= 0) return;
    scheduleOnce(&Nubbo::repairBonusScheduler, seconds);
    items_.repairBonusParticle = makeParticles(PARTICLE_REPAIR, true);
}

void Nubbo::stopRepairBonus() {
    unschedule(&Nubbo::repairBonusScheduler);
    stopParticles(items_.repairBonusParticle);
    setCashItemState(std::exchange(items_.repairBonusItem, ITEM_ID_NONE), false);
}

void Nubbo::startSkinParticle() {
    removeChild(items_.skinParticle.get());
    items_.skinParticle = inventory().isEquipSkinHasParticle() ? makeParticles(PARTICLE_SKIN_DEFAULT, false) : nullptr;
}

void Nubbo::placeSkinParticle() {
    if (CCParticleSystemQuadManaged* trail = items_.skinParticle.get()) {
        // The trail's own default position is scaled to the screen and added to the body's, so it
        // keeps its place beside the moving hero.
        trail->setPosition(look_.bodySprite->getPosition() + trail->getDefaultPosition() * posScale());
    }
}

}  // namespace nubbo
