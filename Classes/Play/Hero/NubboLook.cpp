// Which animation each part of the hero plays. A part has one loop at a time, which a short lead-in may precede.
#include <limits>

#include "Actions/Actions.h"
#include "Core/Clock.h"
#include "Graphics/AnimationCache.h"
#include "Play/Hero/HeroContext.h"
#include "Scene/Director.h"

namespace nubbo {

using namespace hero;

namespace {

// The hero is drawn by four sprites on one body sprite: body, head, propeller and the form's
// shell. A part's pose runs under kPoseTag, so starting a loop or lead-in replaces the pose before
// it. A change of jumping state picks lead-ins for landing, take-off and flight, and when one ends
// its callback chooses the loop from the state at that moment. The changeFrameAnimation without
// arguments sets the loops directly, as applyItemState needs when the form changes.
constexpr const char* kBodyFrame = "Gorvane_normal_back.png";
constexpr int kBodyZ = 1;
constexpr std::uint8_t kGhostOpacity = 50;
constexpr float kRunningEffectSeconds = 0.2f;
constexpr int kPoseTag = 10;

/// What one part plays on the ground, taking off, in the air and landing.
struct Poses {
    const char* walk;
    const char* takeOff;
    const char* air;
    const char* landing;

    // Every state but JUMPING_GROUND shares the air loop, so going from a rise to a fall needs no
    // new animation.
    const char* loop(jumpingState state) const { return state == JUMPING_GROUND ? walk : air; }
};

constexpr Poses kBody{"anim_nubbo_normal_walk_body", "anim_nubbo_normal_jump_body_pre",
                      "anim_nubbo_normal_jump_body_ing", "anim_nubbo_normal_jump_body_end"};
constexpr Poses kHead{"anim_nubbo_normal_walk_head", "anim_nubbo_normal_jump_head_pre",
                      "anim_nubbo_normal_jump_head_ing", "anim_nubbo_normal_jump_head_end"};
// Eating changes only the loops; taking off and landing use the plain head's lead-ins.
constexpr Poses kEatingHead{"anim_nubbo_normal_walk_eat_ing", kHead.takeOff, "anim_nubbo_normal_jump_eat_ing",
                            kHead.landing};
// With no lead-ins, leadIn goes on at once, so a crashed head passes straight to its loop.
constexpr Poses kCrashedHead{"ANIM_NUBBO_NORM_CRASH_WALK_HEAD", nullptr, "ANIM_NUBBO_NORM_CRASH_JUMP_HEAD", nullptr};
constexpr Poses kTankHead{"ANIM_NUBBO_TANK_WALK_HEAD", "ANIM_NUBBO_TANK_JUMP_HEAD_PRE", "ANIM_NUBBO_TANK_JUMP_HEAD_ING",
                          "ANIM_NUBBO_TANK_JUMP_HEAD_END"};

/// By form.
constexpr Poses kShells[] = {
    {},
    {"ANIM_NUBBO_ROCKET_WALK", "ANIM_NUBBO_ROCKET_JUMP_PRE", "ANIM_NUBBO_ROCKET_JUMP_ING",
     "ANIM_NUBBO_ROCKET_JUMP_END"},
    {"ANIM_NUBBO_TANK_WALK", "ANIM_NUBBO_TANK_JUMP_PRE", "ANIM_NUBBO_TANK_JUMP_ING", "ANIM_NUBBO_TANK_JUMP_END"},
    {"ANIM_NUBBO_VISION_BLUE_WALK", "ANIM_NUBBO_VISION_BLUE_JUMP_PRE", "ANIM_NUBBO_VISION_BLUE_JUMP_ING",
     "ANIM_NUBBO_VISION_BLUE_JUMP_END"},
};

// The order sets the priority: the tank's head shows neither eating nor a crash, and eating hides
// a crash.
const Poses& headPosesOf(const Nubbo& hero, bool eating) {
    if (hero.getItemState() == ITEM_STATE_TANK) return kTankHead;
    if (eating) return kEatingHead;
    return hero.getRunningState() == RUNNING_BLOCKED ? kCrashedHead : kHead;
}

/// A loop that takes its frame from the game's frame count, so that head, body and shell bob together no matter
/// when each of them changed its animation.
class LoopInStep : public Action {
public:
    // The infinite duration keeps the loop running until play or loop stops it by its tag.
    explicit LoopInStep(Ref<Animation> animation)
        : Action(std::numeric_limits<float>::infinity()), animation_(std::move(animation)) {}

    void update(float) override {
        // A missing or empty animation leaves the part's present frame, and the modulo below never
        // divides by zero frames.
        if (!animation_ || animation_->frames.empty()) return;
        // The delay becomes a whole number of game frames, and it has to round to at least one
        // because it is a divisor. If a frame lasts 1/60 second, a delay of 0.1 gives 6; at frame
        // count 30 a four-frame loop then shows index 30 / 6 % 4 = 1.
        const auto framesEach = static_cast<std::uint64_t>(std::lround(animation_->delay / kFrameSeconds));
        const auto index = Director::get().getFrameCount() / framesEach % animation_->frames.size();
        static_cast<Sprite*>(getTarget())->setFrame(animation_->frames[index].get());
    }

private:
    // Sets a frame as soon as the loop starts, so the part does not keep its old picture until the
    // next update.
    void onStart() override { update(0); }

    Ref<Animation> animation_;
};

void play(Sprite* part, Ref<Action> pose) {
    part->stopActionByTag(kPoseTag);
    part->run(std::move(pose), kPoseTag);
}

/// Null empties the part.
void loop(Sprite* part, const char* animation) {
    if (animation) return play(part, make<LoopInStep>(AnimationCache::get().find(animation)));
    // The loop has to stop before the frame is emptied, or its next update would put a picture
    // back.
    part->stopActionByTag(kPoseTag);
    part->setFrame(nullptr);
}

// Runs the lead-in under the pose tag and then the follow-up, so a newer pose cancels both.
// Without an animation the follow-up runs at once, which is how null entries in the tables work.
void leadIn(Sprite* part, const char* animation, std::function<void()> then) {
    if (!animation) return then();
    play(part, sequence(animate(animation), call(std::move(then))));
}

}  // namespace

void Nubbo::makeDefaultSprite() {
    ScaledSprite* body = addChild(ScaledSprite::NormalSpriteWithSpriteFrameName(kBodyFrame), kBodyZ, Tag::Body);
    look_.bodySprite = body;
    // The parts are children of the body, so moving the body carries them all, and look_ only
    // keeps pointers to them.
    for (Sprite** part : {&look_.bodyAnimSprite, &look_.headAnimSprite, &look_.propellerSprite, &look_.outerSprite}) {
        *part = body->addChild(make<Sprite>());
        (*part)->setPosition(body->getContentSize().centre());
    }
}

std::array<Sprite*, 4> Nubbo::getBodyParts() const {
    return {look_.bodyAnimSprite, look_.headAnimSprite, look_.propellerSprite, look_.outerSprite};
}

void Nubbo::makeAnimNubboStanding() {
    look_.bodySprite->setFrame(kBodyFrame);
    look_.eating = false;
    // Each part is stopped and emptied before the two standing loops start, so nothing from an
    // earlier run, such as a shell or a half-played lead-in, stays on screen.
    for (Sprite* part : getBodyParts()) {
        part->stopAllActions();
        part->setFrame(nullptr);
        part->setVisible(part != look_.propellerSprite);
    }
    setGhostly(false);
    loop(look_.bodyAnimSprite, "ANIM_NUBBO_STANDING_BODY");
    loop(look_.headAnimSprite, "ANIM_NUBBO_STANDING_HEAD");
}

void Nubbo::setGhostly(bool ghostly) {
    // The shell is left out, so a form's outer picture keeps its full opacity.
    for (Sprite* part : {look_.bodyAnimSprite, look_.headAnimSprite, look_.propellerSprite}) {
        part->setOpacity(ghostly ? kGhostOpacity : 255);
    }
}

void Nubbo::makeAnimHead() {
    loop(look_.headAnimSprite, headPosesOf(*this, look_.eating).loop(jumpingState_));
}

void Nubbo::makeAnimNormalBody() {
    loop(look_.bodyAnimSprite, kBody.loop(jumpingState_));
}

void Nubbo::makeAnimOuter() {
    // The form is the index, so kShells has to follow the order of the itemState values. The first
    // entry is all null, which empties the sprite.
    loop(look_.outerSprite, kShells[itemState_].loop(jumpingState_));
}

void Nubbo::makeAnimNormalFlyingBody() {
    loop(look_.bodyAnimSprite, "ANIM_NUBBO_NORM_FLYING_BODY_ING");
}

void Nubbo::makeAnimNormalFlyingHead() {
    loop(look_.propellerSprite, "ANIM_NUBBO_NORM_FLYING_HEAD_ING");
}

void Nubbo::changeFrameAnimation() {
    // The propeller is out whenever the hero is off the ground and may fly, even in an ordinary
    // jump.
    const bool withPropeller = canFly() && jumpingState_ != JUMPING_GROUND;
    look_.propellerSprite->setVisible(withPropeller);
    if (withPropeller) {
        makeAnimNormalFlyingBody();
        makeAnimNormalFlyingHead();
    } else {
        makeAnimNormalBody();
    }
    makeAnimHead();
    makeAnimOuter();
}

void Nubbo::changeFrameAnimation(jumpingState from, jumpingState to) {
    // Changes not listed here, such as JUMPING_RISING to JUMPING_TOP, keep what is playing. Flying
    // again out of a glide also keeps the propeller loop that is already turning.
    if (to == JUMPING_GROUND) {
        makeAnimLanding();
    } else if (from == JUMPING_GROUND && (to == JUMPING_RISING || to == JUMPING_FALLING)) {
        makeAnimTakeOff();
    } else if (to == JUMPING_FLYING && from != JUMPING_GLIDING) {
        makeAnimFlightStart();
    }
}

void Nubbo::makeAnimLanding() {
    Sprite* propeller = look_.propellerSprite;
    // A visible propeller is the sign that the hero lands from flight. It is read first because
    // the closing animation hides the propeller when it ends.
    const bool fromFlight = propeller->isVisible();
    leadIn(look_.bodyAnimSprite, fromFlight ? "ANIM_NUBBO_NORM_FLYING_BODY_END" : kBody.landing,
           [this] { makeAnimNormalBody(); });
    leadIn(look_.headAnimSprite, headPosesOf(*this, look_.eating).landing, [this] { makeAnimHead(); });
    leadIn(look_.outerSprite, kShells[itemState_].landing, [this] { makeAnimOuter(); });
    if (fromFlight) leadIn(propeller, "ANIM_NUBBO_NORM_FLYING_HEAD_END", [propeller] { propeller->setVisible(false); });

    makeAnimLandingEffect();
    // Repeats for as long as the hero stays on the ground, until makeAnimTakeOff unschedules it.
    schedule(&Nubbo::makeAnimRunningEffect, kRunningEffectSeconds);
}

void Nubbo::makeAnimTakeOff() {
    leadIn(look_.bodyAnimSprite, kBody.takeOff, [this] { makeAnimNormalBody(); });
    // The loop is looked up when the lead-in ends and not here, so it fits the hero's state by
    // then.
    leadIn(look_.headAnimSprite, headPosesOf(*this, look_.eating).takeOff, [this] { makeAnimHead(); });
    leadIn(look_.outerSprite, kShells[itemState_].takeOff, [this] { makeAnimOuter(); });
    unschedule(&Nubbo::makeAnimRunningEffect);
}

void Nubbo::makeAnimFlightStart() {
    // A hero that sets off in mid-air, as after a repair, still has its standing head.
    makeAnimHead();
    look_.propellerSprite->setVisible(true);
    leadIn(look_.bodyAnimSprite, "ANIM_NUBBO_NORM_FLYING_BODY_PRE", [this] { makeAnimNormalFlyingBody(); });
    leadIn(look_.propellerSprite, "ANIM_NUBBO_NORM_FLYING_HEAD_PRE", [this] { makeAnimNormalFlyingHead(); });
}

void Nubbo::changeEatingAnimation(bool eating) {
    // The gun that the hero carries against the fifth boss is drawn with its head, and has no eating frames.
    if (world_.scene->getSceneType() == SCENE_TYPE_BOSS5) return;
    // The exchange stores the flag for the tank as well, so the head is right when the form ends
    // and changeFrameAnimation draws it anew. Repeated calls with the same value do not restart
    // the loop.
    if (std::exchange(look_.eating, eating) != eating && itemState_ != ITEM_STATE_TANK) makeAnimHead();
}

}  // namespace nubbo
