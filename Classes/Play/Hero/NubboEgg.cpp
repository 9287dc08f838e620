// The egg gunner: it flies in from the right, fires three shots along its height, and flies out again.
#include "Actions/Actions.h"
#include "Core/Format.h"
#include "Play/Hero/HeroActions.h"
#include "Play/Hero/HeroContext.h"
#include "Play/PlayManager/ParticleManager/ParticleManager.h"

namespace nubbo {

using namespace hero;

namespace {

constexpr int kShellPieces = 4;

// In design pixels.
constexpr float kLaserReach = 18 + kTileSize;

float eggStartX() {
    return designToWindow(Vec2{kDesignSize.width + kEggStartBeyondEdge, 0}).x;
}

float eggFixedX() {
    return designToWindow(Vec2{kDesignSize.width + tuning().OBSTACLE_BOMB_EGG_FIXED_X, 0}).x;
}

// The time comes from the distance between the start and the firing position, whatever the target
// is. It therefore gives the right speed only for flights between these two points at one height:
// 300 pixels at a velocity of 150 take 2 seconds.
Ref<Action> flyTo(Vec2 position) {
    return CCMoveToInPixels::actionWithDuration((eggStartX() - eggFixedX()) / tuning().eggMoveVelocity, position);
}

}  // namespace

void Nubbo::makeBombEgg(float y) {
    ScaledSprite* egg = addEffectAt({eggStartX(), y}, 0);
    // checkEggLaserCollision finds eggs by this tag, which replaces the general one from
    // addEffectAt.
    egg->setTag(Tag::Egg);
    egg->run(animateForever("ANIM_EGG_BODY_IDLE"));
    egg->run(sequence(flyTo({eggFixedX(), y}), call([this, egg] { makeEggShoot(egg, 0); })));
}

// Calls itself after each shooting animation with the count raised by one. With three shots, the
// calls for 0, 1 and 2 fire, and the call for 3 sends the egg away.
void Nubbo::makeEggShoot(ScaledSprite* egg, int shotsFired) {
    // The idle animation repeats without end and would otherwise go on beside the shooting one.
    egg->stopAllActions();
    if (shotsFired < kEggShots) {
        egg->run(sequence(animate("ANIM_EGG_BODY_SHOOT"),
                          call([this, egg, shotsFired] { makeEggShoot(egg, shotsFired + 1); })));
        // The bullet leaves as the shooting animation starts, not when it is over.
        makeEggBullet(egg->getPosition() + kEggMuzzleOffset * posScale());
    } else {
        egg->run(animateForever("ANIM_EGG_BODY_IDLE"));
        egg->run(sequence(flyTo({eggStartX(), egg->getY()}), call([this, egg] { removeEffectSprite(egg); })));
    }
}

void Nubbo::makeEggBullet(Vec2 position) {
    ScaledSprite* bullet = eggBullets_.emplace_back(addEffectAt(position, 0));
    bullet->setTag(Tag::EggBullet);
    bullet->run(animateForever("ANIM_EGG_BULLET"));
    const float distance = screenSize().width;
    // Flies left by one screen width and then removes itself if it has hit nothing.
    bullet->run(sequence(CCMoveByInPixels::actionWithDuration(distance / tuning().eggShootVelocity, {-distance, 0}),
                         call([this, bullet] { removeEggBullet(bullet); })));
    playSound(soundKey::action_tank_lv1);
}

void Nubbo::removeEggBullet(ScaledSprite* bullet) {
    // Leaves the list before the sprite returns to the pool, so the collision check can't test a
    // sprite that is by then in use for something else.
    std::erase(eggBullets_, bullet);
    removeEffectSprite(bullet);
}

void Nubbo::checkEggBulletCollision() {
    // While the hero can't be hurt, bullets fly through him and stay in the list.
    if (eggBullets_.empty() || !canBeHurt()) return;
    Rect body = look_.bodySprite->getBoundingBox();
    body.width -= getBodyMarginX();

    for (ScaledSprite* bullet : eggBullets_) {
        if (!body.intersects(Rect::around(bullet->getPosition(), kEggBulletBox * posScale()))) continue;
        // Erasing upsets the loop's iterators, so this branch has to end in a return. At most one
        // bullet therefore hits per call.
        std::erase(eggBullets_, bullet);
        hitWithObjects(OBJECT_NONE);
        // Cancels the flight and the removal at its end. Since playOnce gives the sprite back too,
        // it would otherwise reach the pool twice.
        bullet->stopAllActions();
        playOnce(bullet, "ANIM_EGG_BULLET_EXPLODE");
        bullet->run(MoveWhenRunning::action(this));
        playSound(soundKey::bomb_explosion);
        return shakeCharacter();
    }
}

bool Nubbo::checkEggLaserCollision(ScaledSprite* laser) {
    // The beam is as wide as the laser sprite and reaches kLaserReach above and below its
    // position. An egg counts as hit when its position, not its outline, lies inside.
    const Rect beam = Rect::around(laser->getPosition(), {laser->getScaledSize().width, 2 * kLaserReach * posScale()});
    bool hit = false;
    // A copy is needed because the shell pieces are added as children during the loop.
    for (const Ref<Node>& child : copyChildren()) {
        if (!child->hasTag(Tag::Egg) || !beam.contains(child->getPosition())) continue;
        hit = true;
        auto* egg = static_cast<ScaledSprite*>(child.get());
        egg->stopAllActions();
        // Without the egg tag, an egg that is already exploding is not hit again by a later check.
        egg->setTag(Tag::Effect);
        playOnce(egg, "ANIM_EXPLODE_1");
        for (int piece = 1; piece <= kShellPieces; ++piece) {
            playOnce(addEffectAt(egg->getPosition(), 0), format("ANIM_EGG_BODY_EXPLODE_%d", piece));
        }
        makeParticles(PARTICLE_BOMB, false, egg);
    }
    return hit;
}

}  // namespace nubbo
