/*
 * Gives each sprite of the fight the box that contacts use: a reach looked up by tag, or the
 * sprite's own rectangle when its tag has no row.
 */
#include "Play/Boss/Boss5/Sprites.h"

namespace nubbo::boss5 {
namespace {

// Marks a row whose box keeps the sprite's full width. The test looks at `left` alone.
constexpr float kWholeWidth = -1;

/// In design pixels from the sprite's position.
struct Reach {
    Tag tag;
    float left;
    float right;
    float upAndDown;
};

constexpr Reach kReaches[] = {
    {kGunBullet, 18, 18, 18},
    {kRunBullet, 18, 18, 18},
    {kLaser, kWholeWidth, kWholeWidth, 25},
    {kFaintLaser, kWholeWidth, kWholeWidth, 25},
    {kRocket, 100, 50, 28},
    {kBombPanel, 54, 20, 32},
    {kBeamPanel, 54, 20, 32},
    {kBeam, kWholeWidth, kWholeWidth, 6},
    {kFaintBeam, kWholeWidth, kWholeWidth, 6},
    {kMissile, 72, 2, 25},
    {kHeroMissile, 2, 72, 25},
    {kHeroLaser, 380, 380, 15},
};

}  // namespace

Box getBox(const Node& sprite) {
    const Box whole = Box::ofSprite(sprite);
    const auto [x, y] = sprite.getPosition();
    const float s = posScale();
    for (const auto& [tag, left, right, upAndDown] : kReaches) {
        if (!sprite.hasTag(tag)) continue;
        if (left == kWholeWidth) return {whole.left, whole.right, y - upAndDown * s, y + upAndDown * s};
        // With a scale of 2, a rocket at x = 400 spans 200 to 500.
        return {x - left * s, x + right * s, y - upAndDown * s, y + upAndDown * s};
    }
    return whole;
}

}  // namespace nubbo::boss5
