// A wave: two to four things onto the belt, one after another, and then an attack or a pause.
#include "Play/Boss/Boss4/Boss4Layer.h"
#include "Play/Boss/Common/BossChance.h"
#include "Play/PlayManager/PlayManager.h"

namespace nubbo {
namespace {

constexpr int kFewestObjects = 2;

}  // namespace

// Every course of a wave comes back here, whether rockets, laser or pause, and this one timer
// keeps the waves going. Without the call the boss would only idle.
void Boss4Layer::restBeforeNextWave(float extraSeconds) {
    scheduleOnce(&Boss4Layer::startAttack, tuning().BOSS_4_ATTACK_INTERVAL + extraSeconds);
}

void Boss4Layer::startAttack() {
    objectsLeft_ = getAttackObjectCount();
    // Repeats until makeObject() takes itself off the schedule, so the first thing comes one
    // interval after the start and not at once.
    schedule(&Boss4Layer::makeObject, tuning().BOSS_4_OBJECT_INTERVAL);
}

void Boss4Layer::makeObject() {
    makeBeltObject(getRandomObjectID());
    if (--objectsLeft_ > 0) return;

    unschedule(&Boss4Layer::makeObject);
    switch (getRandomAttackID()) {
        case Attack::RocketSalvo: return readyRocket();
        case Attack::Laser: return scheduleOnce(&Boss4Layer::readyLaser, tuning().BOSS_4_LASER_DELAY);
        // Adds the laser's delay to the usual interval, so a wave without an attack is followed by
        // a longer rest.
        case Attack::Pause: return restBeforeNextWave(tuning().BOSS_4_LASER_DELAY);
    }
}

int Boss4Layer::getAttackObjectCount() {
    // Rolls of 0, 1 and 2 give 2, 3 and 4 things.
    return kFewestObjects + rollWeighted(tuning().BOSS_4_OBJECT_NUMBER_2_FREQ, tuning().BOSS_4_OBJECT_NUMBER_3_FREQ);
}

Boss4Layer::BeltObject Boss4Layer::getRandomObjectID() {
    // The roll is cast straight to the enum, so the order of the enumerators must match that of
    // the frequencies. The same holds for the items and the attacks below.
    return static_cast<BeltObject>(rollWeighted(tuning().BOSS_4_WEIGHT_FREQ, tuning().BOSS_4_BOMB_FREQ));
}

Boss4Layer::Tag Boss4Layer::getRandomItemID() {
    const auto item =
        static_cast<Tag>(kStar + rollWeighted(tuning().BOSS_4_ITEM_STAR_FREQ, tuning().BOSS_4_ITEM_LAR_CANDY_FREQ));
    if (item != kStar) return item;
    // Counts stars put on the belt, not those eaten. Once kRubiesPerStage have come, a roll for a
    // star gives a middle candy instead.
    if (starCount_ == kRubiesPerStage) return kMiddleCandy;
    ++starCount_;
    return kStar;
}

Boss4Layer::Attack Boss4Layer::getRandomAttackID() {
    return static_cast<Attack>(rollWeighted(tuning().BOSS_4_ROCKET_FREQ, tuning().BOSS_4_LASER_FREQ));
}

}  // namespace nubbo
