// The hero's private state, grouped by concern. Each group is worked on by the source file that its comment names.
#pragma once

#include <array>
#include <vector>

#include "App/Prelude.h"
#include "Core/Geometry.h"
#include "Core/Ref.h"
#include "DataModule/Items/ItemCodes.h"
#include "Play/Hero/HeroStates.h"
#include "Play/Hero/JumpShape.h"
#include "Play/PlayManager/tileObject.h"

namespace engine {
class Layer;
class Sprite;
}  // namespace engine

namespace nubbo {

class BackGrounds;
class BackObjects;
class BlockLayer;
class CCParticleSystemQuadManaged;
class ItemLayer1;
class ItemLayer2;
class PlayScene;
class ScaledBMLabel;
class ScaledSprite;
class UILayer;

namespace hero {

/// A particle system removes itself when it has run out.
using Particles = Weak<CCParticleSystemQuadManaged>;

/// What the hero runs in. The scene owns all of it. NubboWorld.cpp
struct Surroundings {
    PlayScene* scene = nullptr;
    Layer* cameraLayer = nullptr;
    BlockLayer* blockLayer = nullptr;
    ItemLayer1* repairPointLayer = nullptr;
    ItemLayer2* itemLayer = nullptr;
    // The rest may be null.
    BackGrounds* backGrounds = nullptr;
    BackObjects* backObjects = nullptr;
    UILayer* uiLayer = nullptr;
};

/// The camera stands still while the body stays between two heights above the bottom of the view. NubboWorld.cpp
struct CameraBand {
    float cameraLowerBand = 0;
    float cameraUpperBand = 0;
    float cameraMaxY = 0;
};

/// Each half of the screen follows one touch. NubboInput.cpp
struct Input {
    static constexpr int kNoTouch = -1;

    bool inputEnabled = false;
    int leftTouchId = kNoTouch;
    int rightTouchId = kNoTouch;
    bool leftHeld = false;
    double touchStartTime = 0;
};

/// Speeds are in pixels a second. NubboRunning.cpp
struct Running {
    /// Where on the screen the hero runs, in design pixels.
    float fixedX = 0;
    float baseVelocity = 0;
    float velocity = 0;
    float targetVelocity = 0;
    int speedUpCount = 0;
    /// What lies under the hero, and what did before it.
    specialBlockKind specialBlock = SPECIAL_BLOCK_NONE;
    specialBlockKind previousSpecialBlock = SPECIAL_BLOCK_NONE;
    Weak<ScaledSprite> jumpTileSprite;
};

/// NubboJumping.cpp
struct Jumping {
    JumpShape fromGround;
    JumpShape fromJumpTile;
    /// A touch released within this many seconds is a tap, and gives the short jump.
    float tapThreshold = 0;
    float maxFallTime = 0;

    JumpMode jumpMode = JumpMode::Normal;
    bool jumpAllowed = true;
    int jumpCount = 0;
    bool cutJumpShort = false;

    /// Whether flight is possible, given the fifth chapter. Flight is in pixels a frame.
    bool propellerMode = false;
    float flySpeed = 0;
    float flyAccel = 0;
    float flyAccelAccel = 0;
};

enum class TransformState { None, Frozen, Boosting };

/// NubboForms.cpp and NubboTank.cpp
struct Form {
    TransformState transformState = TransformState::None;
    /// Seconds left.
    float actionItemTime = 0;
    ScaledBMLabel* durationLabel = nullptr;
    /// False while the tank or night vision cools down.
    bool ready = false;

    bool rocketBoosting = false;
    Particles rocketSteam;

    std::vector<Ref<ScaledSprite>> bullets;
    /// Set while the laser is live.
    ScaledSprite* laserSprite = nullptr;

    bool visionModeOn = false;
};

/// What has been collected; a checkpoint keeps a copy. NubboContacts.cpp
struct Haul {
    int score = 0;
    int rubyCount = 0;
    std::array<bool, kRubiesPerStage> rubyTaken{};
};

/// NubboFate.cpp
struct Fate {
    int hp = 0;
    /// x is how far the map had scrolled, y the body's height; (0, 0) before the first checkpoint.
    Vec2 lastRepairPoint;
    Haul savedHaul;
    /// The next start continues from the checkpoint.
    bool repaired = false;
    std::vector<ScaledSprite*> repairHands;
    int endingCandyCount = 0;
};

struct UtilityItem {
    bool on = false;
    Particles particles;
};

/// NubboItems.cpp and NubboBalloon.cpp
struct Items {
    /// From ITEM_HASTE on.
    std::array<UtilityItem, ITEM_INVISIBLE - ITEM_HASTE + 1> utilities;
    /// The items that run for free at the moment.
    int skinBonusItem = ITEM_ID_NONE;
    int repairBonusItem = ITEM_ID_NONE;
    Particles repairBonusParticle;
    Particles skinParticle;

    int balloonItem = ITEM_ID_NONE;
    ScaledSprite* balloonSprite = nullptr;
};

/// What the worn skin does for the hero. NubboItems.cpp
struct SkinPowers {
    SkinAbility skinAbility = SKIN_ABILITY_NONE;
    /// How long its bonus item runs, in seconds.
    int skinAbilityTime = 0;
    float magnetRange = 1;
    float miniMagnetRange = 0;
    float healChance = 0;
};

/// The body is an empty frame that only gives the size; its children draw the hero. NubboLook.cpp
struct Look {
    ScaledSprite* bodySprite = nullptr;
    Sprite* bodyAnimSprite = nullptr;
    Sprite* headAnimSprite = nullptr;
    Sprite* propellerSprite = nullptr;
    /// The rocket, the tank or the goggles.
    Sprite* outerSprite = nullptr;
    bool eating = false;
};

/// Tags of the hero layer's children.
enum class Tag { Effect = 100, Egg = 101, EggBullet = 104, DurationLabel = 123236, Body = 124235 };

/// Tags of the actions on the body.
enum class BodyAction { Fall = 101, Rise = 102 };

}  // namespace hero
}  // namespace nubbo
