/*
 * Lays the conveyor belt and the switch, and answers the hero's collisions with both. Initialize()
 * keeps the belt's top and the switch's lower edge in window pixels, and the two collision checks
 * hold the hero's sprite against them. A press goes through the scene to the fight's magnet, and
 * the end of the magnet's run comes back the same way to turnOffSwitch().
 */
#include "Play/Boss/Boss4/Boss4BlockLayer.h"

#include "App/SoundManager.h"
#include "Architect/Widgets.h"
#include "Graphics/AnimationCache.h"
#include "Play/Boss/Boss4/Boss4Room.h"
#include "Play/Boss/Boss4/Boss4Scene.h"
#include "Play/Hero/Nubbo.h"
#include "Play/PlayManager/Tuning.h"

namespace nubbo {

using namespace boss4;

namespace {

constexpr int kBeltPieces = 14;
constexpr int kBeltFrames = 4;
constexpr char kSwitchOffFrame[] = "Boss_Metal_button_off.png";

// In design pixels.
constexpr float kBeltStepPerFrame = 15;
constexpr float kSwitchY = 609;
constexpr float kSwitchTravel = 18;

}  // namespace

void Boss4BlockLayer::makeAnimationCacheWithLoadedTexture() {
    // Seconds per frame: the time the belt needs for one step at its running velocity. At a scale
    // of 1 and a velocity of 300, that is 15 / 300 = 0.05.
    const float delay = kBeltStepPerFrame * posScale() / tuning().BOSS_4_BELT_RUNNING_VELOCITY;
    AnimationCache& cache = AnimationCache::get();
    cache.add(AnimationRow{"ANIM_BOSS_4_BELT_END", "Boss_Metal_belt_end_%02d.png", kBeltFrames, delay});
    cache.add(AnimationRow{"ANIM_BOSS_4_BELT_MID", "Boss_Metal_belt_middle_%02d.png", kBeltFrames, delay});
}

void Boss4BlockLayer::Initialize(PlayScene* scene) {
    EmptyBlockLayer::Initialize(scene);
    on(this).addSprite("Boss_Metal_Obstaclebox_bottom.png", kObstacleBox);
    addTileRow(this, kPlateFrame, 0);

    for (int piece = 0; piece < kBeltPieces; ++piece) {
        const Vec2 centre{(static_cast<float>(piece) + 0.5f) * kTileSize, kBeltTop - kTileSize / 2};
        on(this)
            .addSprite("Boss_Metal_belt_back.png", centre)
            ->run(animateForever(piece == 0 ? "ANIM_BOSS_4_BELT_END" : "ANIM_BOSS_4_BELT_MID"));
    }
    floorTop_ = designToWindow(Vec2{0, kBeltTop}).y;

    switchSprite_ = on(this).addSprite(kSwitchOffFrame, {tuning().BOSS_4_NUBBO_FIXED_POINT_X, kSwitchY});
    switchEdge_ = Box::ofSprite(*switchSprite_).bottom;
}

bool Boss4BlockLayer::checkTopCollision(Nubbo* hero) {
    if (Box::ofSprite(*hero->getCharacterSprite()).top < switchEdge_) return false;
    auto* room = static_cast<Boss4Scene*>(scene_);
    if (room->getIsMagnetOn()) return true;

    switchSprite_->setFrame("Boss_Metal_button_on.png");
    // The pressed switch gives way upwards, so the head has to rise 18 design pixels further to
    // touch it. turnOffSwitch() takes the same amount off, so each press needs exactly one
    // release, or the edge drifts.
    switchEdge_ += kSwitchTravel * posScale();
    room->turnOnMagnet();
    playSound(soundKey::attack_machine);
    return true;
}

bool Boss4BlockLayer::checkBottomCollision(Nubbo* hero) {
    ScaledSprite* body = hero->getCharacterSprite();
    // The sprite is placed by its centre. With the floor at 200, a body 100 high stands at 250;
    // one found at 240 is lifted to 250, and one at exactly 250 counts as standing.
    const float standingY = floorTop_ + body->getScaledSize().height / 2;
    if (body->getY() > standingY) return false;
    body->setY(standingY);
    return true;
}

void Boss4BlockLayer::turnOffSwitch() {
    switchSprite_->setFrame(kSwitchOffFrame);
    switchEdge_ -= kSwitchTravel * posScale();
}

}  // namespace nubbo
