#pragma once

#include "Play/Boss/Boss5/Sprites.h"

namespace nubbo {
class Boss5Layer;
}

namespace nubbo::boss5 {

/// The weapons, candies and rubies that rockets and panels leave when they are shot down.
class Drops {
public:
    explicit Drops(Boss5Layer& fight) : fight_(fight) {}

    void makeItem(const Node& source);
    /// One frame of an item, after it has drifted with the world.
    void step(ScaledSprite& item);
    bool hasRubiesLeft() const { return rubiesDropped_ < kRubiesPerFight; }

private:
    static constexpr int kRubiesPerFight = 3;

    Tag getRandomObjectID();
    void pullToHero(Node& candy) const;
    void checkItemCollision(ScaledSprite& item);

    Boss5Layer& fight_;
    int rubiesDropped_ = 0;
};

}  // namespace nubbo::boss5
