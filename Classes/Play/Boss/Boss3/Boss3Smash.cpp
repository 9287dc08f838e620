// She vanishes, turns up beside the hero and swings her staff. The blow has the colour that showed when she vanished,
// and comes at the height where she found the hero: a switch escapes it, and so does being on the way down.
#include "App/SoundManager.h"
#include "Play/Boss/Boss3/Boss3Layer.h"

namespace nubbo {
namespace {

/// In design pixels from the hero.
constexpr Vec2 kStrikingOffset{180, 86};

}  // namespace

void Boss3Layer::warp() {
    playPose("WARP", [this] { shootSmash(); });
    playSound(soundKey::attack_magic);
}

void Boss3Layer::shootSmash() {
    nekoMode_ = NekoMode::Attacking;
    bossSprite_->setPosition(hero_->getCharacterSprite()->getPosition() + kStrikingOffset * posScale());
    accompany("SMASH", {""});
    parts_[kLeftArm]->run(sequence(animate("ANIM_BOSS_3_NEKO_SMASH_5_PRE"), call([this] { makeSmash(); }),
                                   animate("ANIM_BOSS_3_NEKO_SMASH_5_LAST"), call([this] { returnFromSmash(); })));
}

void Boss3Layer::makeSmash() {
    ScaledSprite* smash = spawnProjectile(kGreenSmash, whiteVariant_, bossSprite_->getPosition());
    playAndDelete(smash, inColourOf(*smash, "ANIM_BOSS_3_SMASH_%s"));
    setRandomAttackInterval();
    playSound(soundKey::attack_staff);
}

void Boss3Layer::returnFromSmash() {
    bossSprite_->setScaledPositionInPixels(kFightingPlace);
    playPose("RETURN", [this] { returnToBossIdle(); });
    playSound(soundKey::attack_magic);
}

void Boss3Layer::checkSmashCollision(ScaledSprite* smash) {
    if (hits(*smash)) spend(*smash);
}

}  // namespace nubbo
