#include "Pilot/Bosses/Boss5Player.h"

#include <algorithm>
#include <limits>

#include "Play/Boss/Boss5/Boss5Layer.h"
#include "Play/Boss/Boss5/Boss5Scene.h"
#include "Play/PlayManager/Tuning.h"
#include "Play/World/ItemLayer2.h"

namespace tools {
namespace {

using namespace nubbo;
using namespace nubbo::boss5;

constexpr int kFramesAhead = 55;
constexpr float kSecondsAFrame = 1.0f / 60;
/// A boss with no more health than this may fall to the next missile or two.
constexpr int kNearlyBeaten = 36;
constexpr int kPatienceSeconds = 165;
constexpr float kCostOfHit = 400;

// In design pixels. Heights are those of the hero's position.
constexpr float kLowest = 215;
constexpr float kHighest = 570;
constexpr float kHeightStep = 12;
constexpr float kMargin = 12;
constexpr float kGunHeight = 20;
constexpr float kBodyMiddle = -30;
/// From here the gun reaches a beam panel, whose beam passes overhead.
constexpr float kBelowBeam = 42;
constexpr float kBeamPanelStartX = 1060;
/// How far from their stop the beam panels are when it is time to take cover.
constexpr float kLastWarning = 40;
constexpr float kClearOfBeam = 110;
constexpr float kInLine = 44;
/// A sprite that moves further than this in a frame has come back from the pool as something else.
constexpr float kFastest = 30;

const Node* findNearest(const Boss5Layer& fight, std::initializer_list<Tag> tags) {
    const Vec2 hero = fight.getHeroPosition();
    const auto distance = [hero](const Node& node) { return std::hypot(node.getX() - hero.x, node.getY() - hero.y); };
    const Node* nearest = nullptr;
    for (const Ref<Node>& child : fight.getChildren()) {
        if (std::ranges::find(tags, child->getTag()) == tags.end() || child->getX() < hero.x) continue;
        if (!nearest || distance(*child) < distance(*nearest)) nearest = child.get();
    }
    return nearest;
}

/// Between the two beams, or where they would be.
std::optional<float> getHeightBetweenBeams(const Boss5Layer& fight) {
    const Node* panel = findNearest(fight, {kBeamPanel});
    const float stopX = designToWindow(Vec2{kBeamPanelStartX, 0}).x - tuning().BOSS_5_PHASE_2_BEAM_PANNEL_MOVE_X;
    if (!panel || panel->getX() > stopX + kLastWarning * posScale()) return std::nullopt;

    const float upper = tuning().BOSS_5_PHASE_2_BEAM_PANNEL_1_FIXED_Y;
    const float lower = tuning().BOSS_5_PHASE_2_BEAM_PANNEL_2_FIXED_Y;
    const bool isUpper = windowToDesign(panel->getPosition()).y > (upper + lower) / 2;
    return panel->getY() + ((isUpper ? lower - upper : upper - lower) / 2 - kBodyMiddle) * posScale();
}

float getWantedHeight(const Boss5Layer& fight, const Node* target) {
    const float s = posScale();
    const Node* ruby = findNearest(fight, {kRuby});
    const Node* panel = findNearest(fight, {kBeamPanel});
    if (ruby && (!panel || std::abs(panel->getY() - ruby->getY()) > kClearOfBeam * s))
        return ruby->getY() - kBodyMiddle * s;
    if (const auto between = getHeightBetweenBeams(fight)) return *between;
    if (target && target->hasTag(kBeamPanel)) return target->getY() - kBelowBeam * s;
    if (const Node* item = findNearest(fight, {kLaserItem, kMissileItem, kCandy}))
        return item->getY() - kBodyMiddle * s;
    // A rocket or a bomb panel comes to the hero's height by itself.
    if (target && target->getX() < screenSize().width / 2) return target->getY() - kGunHeight * s;
    return fight.getBossSprite()->getY();
}

/// Whether to hold the propeller, so as to come to rest at `height`.
bool shouldClimb(float y, float climb, float height) {
    const float braking = climb > 0 ? tuning().NUBBO_GLIDING_ACCEL : tuning().NUBBO_FLYING_ACCEL;
    return y + climb * std::abs(climb) / (2 * braking) < height;
}

float getNextClimb(float climb, bool holding) {
    const Tuning& tune = tuning();
    return holding ? std::min(climb + tune.NUBBO_FLYING_ACCEL, tune.NUBBO_FLYING_VELOCITY)
                   : std::max(climb - tune.NUBBO_GLIDING_ACCEL, tune.NUBBO_GLIDING_VELOCITY);
}

Box moved(const Box& box, Vec2 by) {
    return {box.left + by.x, box.right + by.x, box.bottom + by.y, box.top + by.y};
}

}  // namespace

std::vector<Boss5Player::Danger> Boss5Player::findDangers(const PlayScene& scene, const Boss5Layer& fight) {
    std::vector<Danger> dangers;
    const auto earlier = std::exchange(places_, {});
    for (const Ref<Node>& child : fight.getChildren()) {
        // A beam turns round too soon to be foreseen; the wanted height keeps clear of it.
        if (child->hasTag(kBeam) || (!hurtsHero(*child) && !child->hasTag(kFaintLaser))) continue;
        const Vec2 place = places_[child.get()] = child->getPosition();
        const auto was = earlier.find(child.get());
        const Vec2 step = was == earlier.end() ? Vec2{} : place - was->second;
        if (std::hypot(step.x, step.y) < kFastest * posScale()) dangers.push_back({getBox(*child), step});
    }

    const ItemLayer2& items = *scene.getItemLayer();
    const Vec2 scroll{-fight.getHero().getCharacterVelocity() * kSecondsAFrame, 0};
    for (const Ref<Node>& bomb : items.getChildren()) {
        if (bomb->hasTag(SCALED_SPRITE_TAG)) dangers.push_back({Box::ofSprite(*bomb, -items.getX()), scroll});
    }
    return dangers;
}

float Boss5Player::chooseHeight(const Boss5Layer& fight, const std::vector<Danger>& dangers, float wanted) const {
    const float s = posScale();
    const float start = fight.getHeroPosition().y;
    const Box body = fight.getHeroBody();
    const Box wary{body.left - kMargin * s, body.right + kMargin * s, body.bottom - kMargin * s,
                   body.top + kMargin * s};

    float best = start;
    float leastCost = std::numeric_limits<float>::max();
    for (float designY = kLowest; designY <= kHighest; designY += kHeightStep) {
        const float height = designToWindow(Vec2{0, designY}).y;
        float cost = std::abs(height - wanted) / s;
        float y = start;
        float climb = climb_;
        for (float frame = 1; frame <= kFramesAhead; ++frame) {
            climb = getNextClimb(climb, shouldClimb(y, climb, height));
            y += climb;
            for (const Danger& danger : dangers) {
                const Box there = moved(danger.box, danger.velocity * frame - Vec2{0, y - start});
                cost += (there.touches(body) ? kCostOfHit : 0) + (there.touches(wary) ? kCostOfHit / 8 : 0);
            }
        }
        if (cost >= leastCost) continue;
        leastCost = cost;
        best = height;
    }
    return best;
}

const Node* Boss5Player::findTarget(const Boss5Layer& fight) const {
    if (beamPanels_ == BeamPanels::Spare) return findNearest(fight, {kRocket, kBombPanel});
    return findNearest(fight, {kRocket, kBombPanel, kBeamPanel});
}

bool Boss5Player::wantsToFire(const PlayScene& scene, const Boss5Layer& fight, const Node* target) const {
    if (beamPanels_ == BeamPanels::Spare && findNearest(fight, {kBeamPanel})) return false;
    if (fight.getHP() > kNearlyBeaten || scene.getElapsedSeconds() > kPatienceSeconds) return true;

    // The end of a phase takes every item away.
    const bool awaitsRuby = fight.getPhase() == Boss5Layer::Phase::Second && fight.getDrops().hasRubiesLeft();
    if (!awaitsRuby && !findNearest(fight, {kRuby})) return true;
    const float gunY = fight.getHeroPosition().y + kGunHeight * posScale();
    return target && target->getX() < fight.getPinkBox().left && std::abs(target->getY() - gunY) < kInLine * posScale();
}

Hands Boss5Player::decide(const PlayScene& scene) {
    const Boss5Layer& fight = *static_cast<const Boss5Scene&>(scene).getFight();
    const float y = fight.getHeroPosition().y;
    climb_ = y - std::exchange(heroY_, y).value_or(y);

    const Node* target = findTarget(fight);
    const float height = chooseHeight(fight, findDangers(scene, fight), getWantedHeight(fight, target));

    // A finger that is down but does nothing is lifted for a frame, since only a fresh press starts anything.
    const jumpingState state = fight.getHero().getJumpingState();
    const bool isHeldInVain = hands_.jump && state != JUMPING_RISING && state != JUMPING_FLYING;
    hands_.jump = !isHeldInVain && shouldClimb(y, climb_, height);
    hands_.action = (!hands_.action || fight.getWeapons().isFiring()) && wantsToFire(scene, fight, target);
    return hands_;
}

}  // namespace tools
