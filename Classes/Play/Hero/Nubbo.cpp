// The hero's life: setting up, starting and stopping, and the order of a frame.
#include "Play/Hero/HeroContext.h"
#include "Play/UI/UILayer.h"
#include "Play/World/BlockLayer.h"
#include "Play/World/ItemLayer1.h"
#include "Play/World/ItemLayer2.h"
#include "Play/World/SpritePool.h"

namespace nubbo {

using namespace hero;

namespace {

/// Of the body's lower edge, in design pixels: a little above ground that is two tiles high.
constexpr float kStartHeight = 2 * kTileSize + 10;

}  // namespace

// Defined here, like the destructor, because the header only forward-declares SpritePool, and
// unique_ptr needs the whole type to delete it.
Nubbo::Nubbo() : effectPool_(std::make_unique<SpritePool>()) {}

Nubbo::~Nubbo() = default;

Ref<Nubbo> Nubbo::node() {
    return make<Nubbo>();
}

// Assigning the surroundings sets the other layers to null, so their setters must be called after
// this. The body sprite must exist before the reset, which uses it without a null test.
void Nubbo::Initialize(PlayScene* scene, Layer* cameraLayer) {
    world_ = {scene, cameraLayer};
    readSkinPowers();
    makeDefaultSprite();
    resetNubbo(Reset::Fresh);
}

// The layers are set by now, so what needs them is done here and not in Initialize. The HUD was
// still null during that first reset, so it gets the hero's state here.
void Nubbo::onEnter() {
    calcJumpVariables();
    prepareCamera();
    moveCameraWithNubbo();

    if (world_.itemLayer) world_.itemLayer->getRubyPosition(&rubyColumns_[0], &rubyColumns_[1], &rubyColumns_[2]);
    if (UILayer* hud = world_.uiLayer) {
        hud->updateRubyPosition(rubyColumns_[0], rubyColumns_[1], rubyColumns_[2], world_.blockLayer->getMapLength());
    }
    showStateOnHud();
}

void Nubbo::resetNubbo(Reset reset) {
    const bool fresh = reset == Reset::Fresh;
    ScaledSprite* body = look_.bodySprite;

    // Whatever was under way is dropped: the form first, since ending it also puts the scene's look back.
    input_ = {};
    changeItemState(ITEM_STATE_NORMAL);
    unscheduleAll();
    removeAllEffects();
    body->stopAllActions();
    form_ = {};
    items_ = {};
    eggBullets_.clear();

    if (fresh) {
        // This also clears the checkpoint's savedHaul, so the haul copied from it below is empty
        // on a fresh start.
        fate_ = {};
        takePaceOfScene();
    } else {
        // Takes back the speed-ups: after three of them, three times the step is subtracted. It
        // must come before the next assignment, which sets the count to 0.
        running_.baseVelocity -= static_cast<float>(running_.speedUpCount) * tuning().ACCEL_OBJECT_ACCEL_ADD;
    }
    // Fields not named here fall back to their defaults, so speed and target are both 0. The
    // smooth recalculation then raises both by the same amount, and the hero starts at full pace.
    running_ = {.fixedX = running_.fixedX, .baseVelocity = running_.baseVelocity};
    calcNubboVelocity(true);

    haul_ = fate_.savedHaul;
    fate_.hp = inventory().getHPCount();
    fate_.repaired = !fresh;
    fate_.endingCandyCount = 0;

    // Set one by one, because assigning {} to jumping_ would also wipe the jump shapes and time
    // limits kept there.
    jumping_.jumpMode = JumpMode::Normal;
    jumping_.jumpAllowed = true;
    jumping_.jumpCount = 0;
    jumping_.flySpeed = 0;

    playingState_ = NUBBO_STATE_READY;
    lifeState_ = LIFE_NORMAL;
    jumpingState_ = JUMPING_TOP;
    changeRunningState(RUNNING_RUN);
    makeAnimNubboStanding();

    if (fresh) {
        // The start height is that of the body's lower edge, while the position is its centre, so
        // half the scaled height is added.
        body->setPosition(designToWindow(Vec2{running_.fixedX, kStartHeight}) +
                          Vec2{0, body->getScaledSize().height / 2});
    } else {
        body->setY(fate_.lastRepairPoint.y);
    }
    showStateOnHud();
}

void Nubbo::startNubbo() {
    removeRepairEffect();
    input_.inputEnabled = true;
    setTouchEnabled(true);
    lifeState_ = LIFE_NORMAL;
    playingState_ = NUBBO_STATE_PLAYING;
    scheduleUpdate();
    startLayers();
    startSkinParticle();

    // Reads the flag and clears it in one step, so the bonuses below start once per repair and not
    // again at a later start.
    if (!std::exchange(fate_.repaired, false)) return;
    startRepairBonus();
    if (skin_.skinAbility == SKIN_ABILITY_DOUBLE_AFTER_REPAIR) startSkinBonusCashItem(ITEM_DOUBLE);
}

// The part that pausing and stopping share. It leaves the layer's children running; each caller
// decides which of them to pause.
void Nubbo::halt() {
    input_.inputEnabled = false;
    runningState_ = RUNNING_BLOCKED;
    unscheduleUpdate();
    stopLayers(false);
    pauseTimers();
}

void Nubbo::pauseNubbo() {
    stopTakingTouches();
    halt();
    for (const Ref<Node>& child : getChildren()) child->pause();
    // The parts are children of the body and not of this layer, so the loop above does not reach
    // them.
    for (Sprite* part : getBodyParts()) part->pause();
    world_.scene->pauseLayers(true);
}

void Nubbo::resumeNubbo() {
    input_.inputEnabled = true;
    setTouchEnabled(true);
    calcNubboVelocity(true);
    scheduleUpdate();
    // The first wall test of the update then tells whether the hero runs again.
    continueLayers();
    for (const Ref<Node>& child : getChildren()) child->resume();
    for (Sprite* part : getBodyParts()) part->resume();
    world_.scene->resumeLayers(true);
    resumeTimers();

    // A pause in the middle of a transformation ends with the play still frozen.
    if (form_.transformState == TransformState::Frozen) stopNubbo(false);
}

void Nubbo::stopNubbo(bool full) {
    if (full) stopTakingTouches();
    if (world_.uiLayer) world_.uiLayer->updateButtonState(HudButton::Jump, false);
    halt();
    for (const Ref<Node>& child : getChildren()) {
        // The stop for a transformation pauses just these, so that its effects, which are other
        // children of the layer, can play on.
        const bool takesPart = child->hasTag(Tag::Body) || child->hasTag(Tag::Egg) || child->hasTag(Tag::EggBullet);
        if (full || takesPart) child->pause();
    }
    world_.scene->pauseLayers(true);
    if (full) look_.bodySprite->stopAllActions();
}

void Nubbo::restartNubbo() {
    // The item layer shows rubies only while the hero has room for them, so they go before it refills.
    haul_ = {};
    stopLayers(false);
    resetLayers(false);
    resetNubbo(Reset::Fresh);
    moveCameraWithNubbo();
}

void Nubbo::startNextPlaying() {
    haul_ = {};
    resetLayers(true);
    resetNubbo(Reset::Fresh);
}

bool Nubbo::isOutOfAction() const {
    return playingState_ == NUBBO_STATE_READY || isDead() || form_.transformState == TransformState::Frozen;
}

void Nubbo::update(float seconds) {
    moveCameraWithNubbo();
    showPositionOnHud();
    placeSkinParticle();
    // Camera, HUD and skin particle are kept up to date even when the hero is out of action. From
    // here on the block, item and repair point layers are used without a null test, so they must
    // be set.
    if (isOutOfAction()) return;

    approachTargetVelocity();
    checkWeaponsAndMagnet();
    stepVertically();
    runOn(seconds);

    world_.blockLayer->checkCandyCollision(this);
    world_.itemLayer->checkObjectCollision(this);
    refreshDurationLabelPosition();
    refreshUtilBalloonPosition();

    // Each of these may end the run, and then nothing more may happen to the hero.
    if (!isOutOfAction()) checkEggBulletCollision();
    if (!isOutOfAction()) checkPit();
    if (!isOutOfAction()) world_.repairPointLayer->checkObjectCollision(this);
}

void Nubbo::checkWeaponsAndMagnet() {
    if (isCashItemOn(ITEM_MAGNET)) {
        world_.blockLayer->moveCandyToNubbo(this, false);
        world_.itemLayer->moveCandyToNubbo(this, false);
    }
    if (!form_.bullets.empty()) {
        world_.itemLayer->checkBulletCollision(this);
        world_.blockLayer->checkBulletCollision(this);
    }
    if (form_.laserSprite) checkNubboLaserCollision(form_.laserSprite, false);
}

void Nubbo::showStateOnHud() {
    UILayer* hud = world_.uiLayer;
    if (!hud) return;
    hud->updateHPLabel(fate_.hp);
    hud->updateScoreLabel(haul_.score);
    for (int i = 0; i < kRubiesPerStage; ++i) hud->updateRubyState(i, haul_.rubyTaken[i]);
    showPositionOnHud();
}

// The HUD may be missing, but where there is one, the block layer must be set too, since it gives
// the map's length.
void Nubbo::showPositionOnHud() {
    UILayer* hud = world_.uiLayer;
    if (!hud) return;
    hud->updatePositionBar(getCurrentNubboPositionInMap(), world_.blockLayer->getMapLength());
    hud->updateDistanceLabel(getCurrentNubboPositionInMap());
}

}  // namespace nubbo
