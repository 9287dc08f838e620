// The Pink's one attack, from the throw to what a bomb bursts into.
#include "App/SoundManager.h"
#include "Play/Boss/Boss1/Boss1Layer.h"
#include "Play/PlayManager/PlayManager.h"

namespace nubbo {
namespace {

// Names the animations a bomb goes through: leaving the hand, lying on the ground, and bursting.
struct BombLook {
    const char* thrown;
    const char* onGround;
    const char* debris;
};

/// Black, blue and red.
constexpr BombLook kBombLooks[] = {
    {"ANIM_BOSS_1_BOMB_BLACK_THROW_PRE", "ANIM_OBSTACLE_BOMB_NORMAL", "ANIM_OBSTACLE_BOMB_NORMAL_EXPLODE"},
    {"ANIM_BOSS_1_BOMB_BLUE_THROW_PRE", "ANIM_BOSS_1_BOMB_BLUE_NORMAL", "ANIM_BOSS_1_BOMB_BLUE_EXPLODE"},
    {"ANIM_BOSS_1_BOMB_RED_THROW_PRE", "ANIM_BOSS_1_BOMB_RED_NORMAL", "ANIM_BOSS_1_BOMB_RED_EXPLODE"},
};

// In design pixels from the boss's centre.
constexpr Vec2 kDropOffset{-96, -109};
constexpr float kBodyLeft = 18;
constexpr float kBodyRight = 122;

// The table starts at the black bomb, so red, tag 3, reads entry 2. The kind must be one of the
// three bomb tags, since nothing here checks the range.
const BombLook& lookOf(int kind) {
    return kBombLooks[kind - Boss1Layer::kBlackBomb];
}

}  // namespace

void Boss1Layer::setRandomBombInterval() {
    const Boss1Tuning& tune = tuning();
    throwClock_.draw({tune.BOSS_1_BOMB_INTERVAL_1, tune.BOSS_1_BOMB_INTERVAL_2, tune.BOSS_1_BOMB_INTERVAL_3},
                     tune.BOSS_1_BOMB_INTERVAL_1_FREQ, tune.BOSS_1_BOMB_INTERVAL_2_FREQ);
}

// The roll is added to the black bomb's tag, so 0, 1 and 2 give black, blue and red. Only black
// and blue have a frequency, and red takes what they leave.
Boss1Layer::Tag Boss1Layer::getRandomBombID() {
    return static_cast<Tag>(kBlackBomb + rollWeighted(tuning().BOSS_1_BOMB_BLACK_FREQ, tuning().BOSS_1_BOMB_BLUE_FREQ));
}

// Two sequences run side by side. The body's 12 frames end by returning to the idle loops, while
// the bomb's 11 frames end in makeBomb, so the bomb drops just before the body has finished.
void Boss1Layer::throwBomb() {
    parts_[kBody]->run(sequence(animate("ANIM_BOSS_1_PINK_THROW_BODY"), call([this] { returnToBossWalk(); })));
    parts_[kBoard]->run(animate("ANIM_BOSS_1_PINK_WALK_BOARD"));
    parts_[kHead]->run(animate("ANIM_BOSS_1_PINK_WALK_HEAD"));

    // The kind is drawn once and captured, so the bomb that lands matches the one seen in the
    // hand.
    const Tag kind = getRandomBombID();
    ScaledSprite* inHand = spawn(kBombInHand, bossSprite_->getPosition());
    inHand->run(sequence(animate(lookOf(kind).thrown), call([this, inHand, kind] { makeBomb(inHand, kind); })));
    // A throw also ends the guard early, so the boss can be hurt again from here on.
    makeBossBlinkEnd();
}

// The bomb in the hand gives the landing place, so it is deleted only after the new one is
// spawned. The next interval is drawn here, at the drop, and not when the throw begins.
void Boss1Layer::makeBomb(ScaledSprite* inHand, Tag kind) {
    spawn(kind, inHand->getPosition() + kDropOffset * posScale())->run(animateForever(lookOf(kind).onGround));
    deleteItemSprite(inHand);
    setRandomBombInterval();
}

void Boss1Layer::checkBombCollision(ScaledSprite* bomb) {
    const Box bombBox = getObjectBox(OBJECT_BOMB, *bomb);
    for (const Ref<ScaledSprite>& bullet : hero_->getBulletList()) {
        const Box box = Box::ofSprite(*bullet);
        // Bullets that are already past the right edge of the screen do not count.
        if (box.left >= screenSize().width || !box.coversLeftEdgeOf(bombBox)) continue;
        hero_->bulletHit(bullet.get());
        playSound(soundKey::bomb_explosion);
        hero_->shakeCharacter();
        // One bullet is enough. The bomb has lost its bomb tag by now and must not be tested
        // again.
        return doItemEffect(bomb, true);
    }
    // The bomb goes off only if the hero really takes the hurt. Otherwise it stays and is tested
    // again in the next frame.
    if (getHeroBody().touches(bombBox) && hurtHero()) doItemEffect(bomb, false);
}

void Boss1Layer::doItemEffect(ScaledSprite* bomb, bool byWeapon) {
    // The explosion changes the sprite's tag and size, so they are read first.
    const auto kind = static_cast<Tag>(bomb->getTag());
    const Vec2 centre = bomb->getPosition();
    const Vec2 top = centre + Vec2{0, bomb->getScaledSize().height / 2};
    explode(bomb, kRemains, lookOf(kind).debris);
    if (!byWeapon) return;

    // Only a blast set off by the tank counts here. A blue bomb that bursts against the hero has
    // already returned above.
    if (kind == kBlueBomb) blueBombExploded_ = true;
    if (kind != kBlackBomb) makeBullet(centre, kind);
    if (kind == kRedBomb) makeStar(top);
    if (const tileObject* worth = PlayManager::get()->getTileObject(OBJECT_BOMB)) {
        hero_->makeItemEffect(worth, centre.x, centre.y);
    }
}

// Of a half circle, blue takes the half towards the boss and red the half towards the hero. Both have the middle.
void Boss1Layer::makeBullet(Vec2 position, Tag bombKind) {
    const Boss1Tuning& tune = tuning();
    const bool blue = bombKind == kBlueBomb;
    const int count = blue ? tune.BOSS_1_BLUE_BULLET_NUMBER : tune.BOSS_1_RED_BULLET_NUMBER;
    // With a count of 5, blue fires angles 0 to 2 and red fires 2 to 4. With a count of 4, blue
    // fires 0 to 2 and red fires 2 and 3.
    for (int i = blue ? 0 : count / 2, last = blue ? count / 2 : count - 1; i <= last; ++i) {
        ScaledSprite* bullet = spawn(blue ? kBlueBullet : kRedBullet, position);
        bullet->run(animateForever(blue ? "ANIM_BOSS_1_BULLET_BLUE" : "ANIM_BOSS_1_BULLET_RED"));
        shootAtAngle(bullet, getFanAngle(i, count),
                     blue ? tune.BOSS_1_BLUE_BULLET_SPEED : tune.BOSS_1_RED_BULLET_SPEED);
    }
}

void Boss1Layer::checkBlueBulletCollision(ScaledSprite* bullet) {
    if (!Box::ofSprite(*bullet).touches(getBossBox(kBodyLeft, kBodyRight))) return;
    // This is false under the guard, and also for the hit that beats the boss, so neither case
    // starts a new guard or bursts the bullet.
    if (!hitWithBullet(tuning().BOSS_1_BOMB_BULLET_DAMAGE)) return;
    makeBossBlink();
    shakeCharacter();
    finish(bullet, "ANIM_BOSS_1_BULLET_BLUE_EXPLODE");
}

void Boss1Layer::checkRedBulletCollision(ScaledSprite* bullet) {
    if (getHeroBody().touches(Box::ofSprite(*bullet)) && hurtHero()) finish(bullet, "ANIM_BOSS_1_BULLET_RED_EXPLODE");
}

void Boss1Layer::makeStar(Vec2 position) {
    // The cap counts rubies dropped, not rubies picked up, so one that the hero misses still uses
    // up a place.
    if (starCount_ >= kRubiesPerStage || !rollChance(tuning().BOSS_1_STAR_FREQ)) return;
    if (!PlayManager::get()->getTileObject(OBJECT_RUBY)) return;
    spawn(kStar, position)->run(animateForever("ANIM_ITEM_RUBY"));
    ++starCount_;
}

void Boss1Layer::checkStarCollision(ScaledSprite* star) {
    if (getHeroBox().touches(getObjectBox(OBJECT_RUBY, *star)) && touchHero(OBJECT_RUBY)) {
        finish(star, "ANIM_ITEM_RUBY_EAT");
    }
}

void Boss1Layer::finish(ScaledSprite* sprite, std::string_view animation) {
    // With the new tag, the sweep scrolls the sprite along but no longer tests it for collisions
    // while its last animation plays.
    sprite->setTag(kRemains);
    playAndDelete(sprite, animation);
}

}  // namespace nubbo
