// The short-lived sprites and particles around the hero.
#include "Actions/Actions.h"
#include "Play/Hero/HeroActions.h"
#include "Play/Hero/HeroContext.h"
#include "Play/PlayManager/ParticleManager/ParticleManager.h"
#include "Play/World/SpritePool.h"

namespace nubbo {

using namespace hero;

namespace {

constexpr int kEffectZ = 2;

// From the body's centre, in design pixels.
constexpr Vec2 kRunningDustOffset{20, 0};
constexpr Vec2 kCrashOffset{-11, 15};
constexpr Vec2 kExclamationOffset{-6, 98};
constexpr Vec2 kQuestionOffset{-21, 104};

}  // namespace

// The offset is in design pixels and is added to the body's position once. The effect stays at
// that spot unless the caller gives it an action that moves it.
ScaledSprite* Nubbo::addEffect(Vec2 offset, int z) {
    return addEffectAt(look_.bodySprite->getPosition() + offset * posScale(), z);
}

// Takes a position that is already scaled. The sprite comes from effectPool_ and has to go back
// through removeEffectSprite. Callers that must find it again later, as with eggs, replace the
// tag.
ScaledSprite* Nubbo::addEffectAt(Vec2 position, int z) {
    ScaledSprite* effect = addChild(effectPool_->getScaledSprite(), z, Tag::Effect);
    effect->setPosition(position);
    return effect;
}

// Returns the animation's length in seconds, so that a caller can time a second action to it. The
// sprite returns to the pool when the animation ends, so the pointer must not be kept beyond that.
float Nubbo::playOnce(ScaledSprite* effect, std::string_view animation) {
    const Ref<Action> action = sequence(animate(animation), call([this, effect] { removeEffectSprite(effect); }));
    effect->run(action);
    return action->getDuration();
}

void Nubbo::removeEffectSprite(ScaledSprite* effect) {
    effectPool_->storeScaledSprite(effect);
}

void Nubbo::removeAllEffects() {
    // Works on a copy, because giving up a child changes the list that is being walked.
    for (const Ref<Node>& child : copyChildren()) {
        if (child->hasTag(Tag::Body)) continue;
        if (auto* effect = dynamic_cast<ScaledSprite*>(child.get())) {
            // Pooled sprites go back to the pool, while other children, such as particle systems,
            // are simply detached.
            removeEffectSprite(effect);
        } else {
            child->removeFromParent();
        }
    }
    // The repair hands are children of the camera layer, so the loop above does not meet them.
    for (ScaledSprite* hand : std::exchange(fate_.repairHands, {})) hand->removeFromParent();
}

void Nubbo::makeDustEffect(std::string_view animation, Vec2 offset) {
    ScaledSprite* dust = addEffect(offset, kEffectZ);
    playOnce(dust, animation);
    // Dust is not tied to the body, unlike the effects of makeAttachedEffect.
    dust->run(MoveWhenRunning::action(this));
}

void Nubbo::makeAttachedEffect(std::string_view animation, Vec2 offset) {
    ScaledSprite* effect = addEffect(offset, kEffectZ);
    // playOnce starts the animation and supplies its duration, so the following lasts just as long
    // as the sprite is on show. The offset is passed on unscaled, in design pixels.
    effect->run(FollowNubbo::action(this, playOnce(effect, animation), offset.x, offset.y));
}

void Nubbo::makeAnimLandingEffect() {
    makeDustEffect("ANIM_NUBBO_LANDING_EFFECT");
}

void Nubbo::makeAnimJumpingEffect() {
    makeDustEffect("ANIM_NUBBO_JUMPING_EFFECT");
}

void Nubbo::makeAnimRunningEffect() {
    // The floor kind is read when the dust is made; dust already on show keeps its animation. Any
    // kind other than fast or slow gets the ordinary one.
    const specialBlockKind floor = running_.specialBlock;
    makeDustEffect(floor == SPECIAL_BLOCK_FAST   ? "ANIM_NUBBO_RUNNING_FAST_BLOCK_EFFECT"
                   : floor == SPECIAL_BLOCK_SLOW ? "ANIM_NUBBO_RUNNING_SLOW_BLOCK_EFFECT"
                                                 : "ANIM_NUBBO_RUNNING_EFFECT",
                   kRunningDustOffset);
}

void Nubbo::makeAnimCrashEffect() {
    makeAttachedEffect("ANIM_NUBBO_CRASH_EFFECT", kCrashOffset);
}

void Nubbo::makeAnimExMarkEffect() {
    makeAttachedEffect("ANIM_NUBBO_EXMARK_EFFECT", kExclamationOffset);
}

void Nubbo::makeAnimQMarkEffect() {
    makeAttachedEffect("ANIM_NUBBO_QMARK_EFFECT", kQuestionOffset);
}

// Without a sprite in `at`, the particles are placed by the hero's body. The scene must already be
// set, since its type is read on every call.
Particles Nubbo::makeParticles(int type, bool follow, ScaledSprite* at) {
    const bool isCreditScene = world_.scene->getSceneType() == SCENE_TYPE_CREDIT;
    return ParticleManager::get()->makeParticleSystem(type, this, at ? at : look_.bodySprite, this, follow,
                                                      isCreditScene);
}

// Takes the caller's handle by reference and clears it, so calling again, or with an empty handle,
// does nothing.
void Nubbo::stopParticles(Particles& particles) {
    if (particles) particles->stop();
    particles = nullptr;
}

}  // namespace nubbo
