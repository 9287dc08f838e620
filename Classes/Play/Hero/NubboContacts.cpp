// What it means when the hero touches a map object.
#include <algorithm>

#include "Actions/Actions.h"
#include "DataModule/Achievements/AchievementId.h"
#include "DataModule/Progress/ZoChapterWrapper.h"
#include "Play/Hero/Candies.h"
#include "Play/Hero/HeroContext.h"
#include "Play/PlayManager/ParticleManager/ParticleManager.h"
#include "Play/UI/UILayer.h"
#include "Play/World/ItemLayer2.h"

namespace nubbo {

using namespace hero;

namespace {

constexpr int kPointsEffectZ = 10;
constexpr float kPointsEffectSeconds = 0.56f;
/// In design pixels.
constexpr float kPointsEffectRise = 100;

}  // namespace

// Returns true when the touch was acted on and false when it had no effect, as with a ruby beyond
// the limit, a hidden candy or a hazard while the hero can't be hurt.
bool Nubbo::doWithObjects(const tileObject* object, int column) {
    if (!object) {
        changeEatingAnimation(false);
        return false;
    }
    // A layer goes on through the objects of a frame after one of them has killed the hero.
    if (isDead()) return false;

    switch (object->id) {
        case OBJECT_RUBY: return eatRuby(column);
        case OBJECT_TANK: return takeForm(ITEM_STATE_TANK);
        case OBJECT_ROCKET: return takeForm(ITEM_STATE_ROCKET);
        case OBJECT_NIGHT_VISION: return takeForm(ITEM_STATE_VISION);
        case OBJECT_SPEED_UP: takeSpeedUp(); return true;
        case OBJECT_BOSS5_LASER:
        case OBJECT_BOSS5_MISSILE:
        case OBJECT_BATTERY: world_.scene->doWithItems(object); return true;
        // An id that is neither an obstacle nor in the candy table ends in eatCandy, which returns
        // false for it.
        default: return isObstacle(object->id) ? touchHazard(object) : eatCandy(object->id);
    }
}

bool Nubbo::takeForm(itemState form) {
    // One transformation at a time; a second item waits until the first is over.
    if (form_.transformState == TransformState::Frozen) return false;
    changeItemState(form);
    return true;
}

bool Nubbo::eatCandy(int id) {
    const Candy* candy = findCandy(id);
    if (!candy) return false;
    // Hidden candy needs both conditions: vision mode must be on, and its level must reach the one
    // this candy asks for. Otherwise the hero passes through without sound or points.
    if (isHiddenCandy(id) && !(form_.visionModeOn && inventory().getVisionPlayLevel() >= visionLevelToSee(id))) {
        return false;
    }

    changeEatingAnimation(true);
    playSound(candy->sound);
    if (id == OBJECT_WHITE_CANDY) {
        // These points go to the chapter's own count. They are not doubled by ITEM_DOUBLE, and
        // restoring haul_ at a checkpoint does not take them back.
        ZoDataManager::get()->getChapterWrapper()->increaseCandy(candy->points);
    } else {
        countTotalScore(candy->points);
    }
    return true;
}

bool Nubbo::eatRuby(int column) {
    if (haul_.rubyCount >= kRubiesPerStage) return false;
    changeEatingAnimation(true);
    // The count goes up before the comparison, so the ruby that fills the stage's quota also
    // clears the remaining ones from the item layer.
    if (++haul_.rubyCount == kRubiesPerStage) world_.itemLayer->removeRubys();
    checkRubyEat(column);
    if (world_.uiLayer) world_.uiLayer->makeRubyEffect();
    playSound(soundKey::eat_candy_3);
    return true;
}

void Nubbo::checkRubyEat(int column) {
    const auto index = std::ranges::find(rubyColumns_, column) - rubyColumns_.begin();
    // A column that is not in rubyColumns_ gives the end position as index. Leaving here keeps
    // that index from being used on rubyTaken.
    if (index == kRubiesPerStage) return;
    haul_.rubyTaken[index] = true;
    if (world_.uiLayer) world_.uiLayer->updateRubyState(static_cast<int>(index), true);
}

void Nubbo::countTotalScore(int points) {
    // With ITEM_DOUBLE on, 10 points add 20 to the score.
    haul_.score += isCashItemOn(ITEM_DOUBLE) ? 2 * points : points;
    if (world_.uiLayer) world_.uiLayer->updateScoreLabel(haul_.score);
}

// LIFE_NORMAL shuts out the blinking time after a hit as well as invincibility and death, so one
// hazard can't take several hit points in successive frames.
bool Nubbo::canBeHurt() const {
    return !isCashItemOn(ITEM_INVISIBLE) && playingState_ == NUBBO_STATE_PLAYING && lifeState_ == LIFE_NORMAL;
}

bool Nubbo::touchHazard(const tileObject* object) {
    if (!canBeHurt()) return false;
    const int id = object->id;
    PlayScene* scene = world_.scene;
    const bool againstSecondBoss = scene->getSceneType() == SCENE_TYPE_BOSS2;
    // In that fight the hero may carry a shield, which the scene knows about.
    const auto isAbsorbed = [&] { return againstSecondBoss && scene->doWithItems(object); };

    if (isBomb(id)) {
        const bool absorbed = isAbsorbed();
        playSound(soundKey::bomb_explosion);
        if (!absorbed) hitWithObjects(id);
    } else if (form_.visionModeOn ? isWhiteZapper(id) : isGreenZapper(id)) {
        playSound(soundKey::bomb_elect);
        hitWithObjects(id);
    } else if (isBoss2Zapper(id)) {
        // The hero loses no hit point here; the scene alone decides what this zapper does.
        scene->doWithItems(object);
    } else if (id == OBJECT_BOSS2_OBSTACLE) {
        if (isAbsorbed()) return true;
        if (againstSecondBoss) playSound(soundKey::bomb_elect);
        hitWithObjects(id);
    } else {
        return false;
    }
    return true;
}

void Nubbo::hitWithObjects(int id) {
    // Set before anything else, so that canBeHurt refuses further hits until makeNubboBlinkEnd
    // restores LIFE_NORMAL. On a fatal hit playDeadAnimation replaces it with LIFE_DEAD.
    lifeState_ = LIFE_HIT;
    setHP(fate_.hp - 1);
    if (fate_.hp == 1) {
        makeUtilBalloon(ITEM_HEAL);
        // makeUtilBalloon returns before its own back light call when the heal balloon is already
        // up, so the light is requested here as well.
        if (world_.uiLayer) world_.uiLayer->makeUtilBackLight(ITEM_HEAL);
    }
    // A hit that takes hp from 2 to 1 offers healing and blinks; the next one, from 1 to 0, goes
    // on to the death below.
    if (fate_.hp >= 1) return makeNubboBlink();

    playDeadAnimation();
    if (isBomb(id)) awardAchievement(ACHIEVE_DEATH_BY_BOMB);
    if (isGreenZapper(id) || isWhiteZapper(id)) awardAchievement(ACHIEVE_DEATH_BY_ZAPPER);
}

void Nubbo::makeItemEffect(const tileObject* object, float x, float y) {
    // A destroyed bomb is worth as much as a middle candy.
    const Candy* worth = findCandy(isBomb(object->id) ? OBJECT_CANDY_10 : object->id);
    if (!worth || !worth->effect) return;
    // Only bombs score here. Candy was already counted by eatCandy when the hero touched it.
    if (isBomb(object->id)) countTotalScore(worth->points);

    ScaledSprite* effect = addEffectAt({x, y}, kPointsEffectZ);
    playOnce(effect, worth->effect);
    // Runs beside the animation started by playOnce, which also decides when the sprite is given
    // back.
    effect->run(CCMoveByInPixels::actionWithDuration(kPointsEffectSeconds, {0, kPointsEffectRise * posScale()}));
    if (object->id == OBJECT_CANDY_200) {
        makeParticles(PARTICLE_BIGCANDY_0, false, effect);
        makeParticles(PARTICLE_BIGCANDY_1, false, effect);
    }
}

void Nubbo::makeCheckPointEffect() {
    if (world_.uiLayer) world_.uiLayer->makeCheckPointEffect();
}

}  // namespace nubbo
