// The crane's run: lift, travel, swing at the boss, and home again. It goes the whole way even without a weight.
#include "Architect/PixelActions.h"
#include "Play/Boss/Boss4/Boss4Layer.h"
#include "Play/Boss/Boss4/Boss4Scene.h"
#include "Play/PlayManager/ParticleManager/ParticleManager.h"
#include "Play/PlayManager/Tuning.h"

namespace nubbo {
namespace {

constexpr float kLiftSeconds = 0.1f;
constexpr float kFallSeconds = 1;
constexpr float kFallEase = 2;
// Used as it is, without posScale(), unlike the offsets below.
constexpr float kFallPixels = 1280;

// In design pixels.
constexpr float kCarriageY = 611;
constexpr float kStopShortOfBoss = 190;
constexpr Vec2 kWeightUnderMagnet{0, -26};

// From the carriage.
constexpr Vec2 kLineOffset{-72, 14};
constexpr Vec2 kMagnetOffset{0, -176};
constexpr Vec2 kSlideOffset{-29, 63};
constexpr Vec2 kClickOffset{44, -18};

constexpr char kCarriageOffFrame[] = "Boss_Metal_magnet_top_off.png";
constexpr char kMagnetAtRestFrame[] = "Boss_Metal_magnet_body_00.png";

void hold(ScaledSprite* sprite, std::string_view frame) {
    if (!sprite) return;
    sprite->stopAllActions();
    sprite->setFrame(frame);
}

}  // namespace

void Boss4Layer::makeCrane() {
    const Vec2 home{tuning().BOSS_4_MAGNET_FIXED_POINT_X, kCarriageY};
    magnetTopSprite_ = on(this).addSprite(kCarriageOffFrame, home, kCarriageZ);
    magnetLine_ = on(this).addSprite("Boss_Metal_magnet_line.png", home + kLineOffset, kTopZ);
    magnetBody_ = on(this).addSprite(kMagnetAtRestFrame, home + kMagnetOffset, kMagnetZ);
    // Window pixels from the carriage's home to its stop before the boss. At a scale of 1, with
    // the boss at 800 and the carriage at 300, it is 800 - 300 - 190 = 310. The same number serves
    // both ways.
    magnetTravel_ = bossSprite_->getX() - magnetTopSprite_->getX() - kStopShortOfBoss * posScale();
}

// Only the carriage has a travelling action; the line, the magnet, the weight and the sparks are
// set from its place at each update. Parts that are not there at the moment are null and are
// passed over.
void Boss4Layer::followCarriage() {
    const auto follow = [this](ScaledSprite* part, Vec2 offset) {
        if (part) part->setPosition(magnetTopSprite_->getPosition() + offset * posScale());
    };
    follow(magnetLine_, kLineOffset);
    follow(magnetBody_, kMagnetOffset);
    follow(hangingWeight_, kMagnetOffset);
    follow(slideEffect_, kSlideOffset);
}

void Boss4Layer::turnOnMagnet() {
    // The flag goes up before anything else, so a second call during the run changes nothing.
    if (std::exchange(isMagnetOn_, true)) return;
    magnetTopSprite_->setFrame("Boss_Metal_magnet_top_on.png");

    ScaledSprite* weight = findWeightUnderMagnet();
    // Settled once, at the press: a weight that comes under the magnet later in the run is not
    // taken.
    weightCaught_ = weight != nullptr;
    ParticleManager::get()->makeParticleSystem(PARTICLE_MAGNET, this, magnetBody_, hero_, true);
    if (!weight) return makeMagnet();

    // From here the belt no longer carries the weight, and neither the laser's flush nor another
    // search can pick it while it is being lifted.
    weight->setTag(kEffect);
    const Vec2 poles = magnetBody_->getPosition() + kWeightUnderMagnet * posScale();
    // The lifted sprite is only for the way up. It is deleted at the magnet, and makeMagnet()
    // hangs a new one there, which then follows the carriage.
    weight->run(sequence(CCMoveToInPixels::actionWithDuration(kLiftSeconds, poles), call([this, weight] {
                             deleteItemSprite(weight);
                             makeMagnet();
                         })));
}

// Of two, the newer.
ScaledSprite* Boss4Layer::findWeightUnderMagnet() const {
    // Only the distance across counts. At a scale of 1 the reach is 82 + 45 = 127, so a weight 127
    // to either side is taken and one 128 away is not.
    const float reach = (kMagnetReach + kWeightReach) * posScale();
    for (auto child = getChildren().rbegin(); child != getChildren().rend(); ++child) {
        if ((*child)->hasTag(kWeight) && std::abs((*child)->getX() - magnetBody_->getX()) <= reach) {
            return static_cast<ScaledSprite*>(child->get());
        }
    }
    return nullptr;
}

void Boss4Layer::makeMagnet() {
    // The magnet's animation sets the pace: its end starts the travel. The weight's animation runs
    // beside it without a callback, and moveMagnet() cuts it short if it is still going.
    magnetBody_->run(sequence(animate("ANIM_BOSS_4_MAGNET_ON"), call([this] { moveMagnet(true); })));
    if (!weightCaught_) return;
    hangingWeight_ = spawn(kEffect, magnetBody_->getPosition(), kCeilingZ);
    hangingWeight_->setFrame("Boss_Metal_magnet_weight_00.png");
    hangingWeight_->run(animate("ANIM_BOSS_4_WEIGHT_ON"));
}

void Boss4Layer::moveMagnet(bool toBoss) {
    hold(magnetBody_, toBoss ? "Boss_Metal_magnet_body_05.png" : "Boss_Metal_magnet_body_12.png");
    hold(hangingWeight_, toBoss ? "Boss_Metal_magnet_weight_05.png" : "Boss_Metal_magnet_weight_20.png");

    const Boss4Tuning& tune = tuning();
    // Distance by velocity: 310 pixels at 620 a second take 0.5 s. Easing changes the pace on the
    // way but not the time or the distance, so the carriage ends its return where it set out.
    const float seconds = magnetTravel_ / (toBoss ? tune.BOSS_4_MAGNET_ON_VELOCITY : tune.BOSS_4_MAGNET_OFF_VELOCITY);
    const Ref<Action> travel =
        CCMoveByInPixels::actionWithDuration(seconds, {toBoss ? magnetTravel_ : -magnetTravel_, 0});
    magnetTopSprite_->run(sequence(easeIn(travel, toBoss ? tune.BOSS_4_MAGNET_ON_ACCEL : tune.BOSS_4_MAGNET_OFF_ACCEL),
                                   call([this, toBoss] { stopMagnet(toBoss); })));
    if (!toBoss) return;
    slideEffect_ = spawn(kEffect, magnetTopSprite_->getPosition() + kSlideOffset * posScale(), kMagnetZ);
    slideEffect_->run(animateForever("ANIM_BOSS_4_EFFECT_SLIDE"));
}

void Boss4Layer::stopMagnet(bool atBoss) {
    // The pointer is cleared along with the sprite, because followCarriage() would otherwise go on
    // moving a deleted one.
    deleteItemSprite(std::exchange(slideEffect_, nullptr));
    if (atBoss) return swingAtBoss();
    magnetBody_->run(sequence(animate("ANIM_BOSS_4_MAGNET_OFF"), call([this] { turnOffMagnet(); })));
    if (hangingWeight_) hangingWeight_->run(animate("ANIM_BOSS_4_WEIGHT_OFF"));
}

void Boss4Layer::swingAtBoss() {
    // The carriage may have moved since the last update. A weight that hits is let go below and no
    // longer follows, so it must be in its final place now.
    followCarriage();
    magnetBody_->run(sequence(animate("ANIM_BOSS_4_MAGNET_HIT"), call([this] { moveMagnet(false); })));
    playAndDelete(spawn(kEffect, magnetTopSprite_->getPosition() + kClickOffset * posScale(), kClickZ),
                  "ANIM_BOSS_4_EFFECT_CLICK");
    if (!hangingWeight_) return;
    // Whether the blow lands is decided as the swing begins; a boss that drops or rises during it
    // changes nothing. A weight that misses stays on the magnet for the way home.
    if (isCrouching()) return hangingWeight_->run(animate("ANIM_BOSS_4_WEIGHT_NOHIT"));
    hitWithWeight();
    playAndDelete(std::exchange(hangingWeight_, nullptr), "ANIM_BOSS_4_WEIGHT_HIT");
}

void Boss4Layer::turnOffMagnet() {
    // Lets the switch go once per run, which keeps its edge in step with the press.
    if (!std::exchange(isMagnetOn_, false)) return;
    magnetTopSprite_->setFrame(kCarriageOffFrame);
    magnetBody_->setFrame(kMagnetAtRestFrame);
    // A weight that missed falls out of the room.
    if (ScaledSprite* weight = std::exchange(hangingWeight_, nullptr)) {
        hold(weight, "Boss_Metal_magnet_weight_19.png");
        weight->run(easeIn(CCMoveByInPixels::actionWithDuration(kFallSeconds, {0, -kFallPixels}), kFallEase));
    }
    getRoom().turnOffSwitch();
}

}  // namespace nubbo
