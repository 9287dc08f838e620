// What balls, walls and smashes share: a colour, which decides when they are seen and when they hurt.
#include "Core/Format.h"
#include "Play/Boss/Boss3/Boss3Layer.h"

namespace nubbo {

ScaledSprite* Boss3Layer::spawnProjectile(Tag green, bool white, Vec2 position) {
    ScaledSprite* projectile = spawn(green + (white ? kWhiteWall - kGreenWall : 0), position, kMagicZ);
    projectile->setVisible(white == hero_->isVisionModeOn());
    return projectile;
}

std::string Boss3Layer::inColourOf(const Node& projectile, const char* pattern) {
    return format(pattern, isWhite(projectile) ? "WHITE" : "GREEN");
}

void Boss3Layer::setVisionMode(bool on) {
    for (const Ref<Node>& child : getChildren()) {
        const int tag = child->getTag();
        if (tag >= kGreenWall && tag <= kSpentWhiteSmash) child->setVisible(isWhite(*child) == on);
    }
}

// They count as zappers, so the hero's own rule keeps the hidden colour harmless.
bool Boss3Layer::hits(const Node& projectile) {
    if (!getHeroBody().touches(Box::ofSprite(projectile))) return false;
    if (!hurtHero(isWhite(projectile) ? OBJECT_WHITE_ZAPPER : OBJECT_GREEN_ZAPPER)) return false;
    nubboHitByNeko_ = true;
    return true;
}

void Boss3Layer::spend(Node& projectile) {
    projectile.setTag(projectile.getTag() + kSpentGreenWall - kGreenWall);
}

}  // namespace nubbo
