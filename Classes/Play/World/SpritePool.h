#pragma once

#include <string_view>
#include <vector>

#include "Architect/Widgets/ScaledSprite.h"

namespace nubbo {

/// Keeps a few idle sprites, for a layer whose sprites come and go all the time.
class SpritePool {
public:
    static constexpr int kCapacity = 20;

    /// An empty Normal sprite, which cannot be told from a new one.
    Ref<ScaledSprite> getScaledSprite();
    Ref<ScaledSprite> getScaledSprite(std::string_view frameName);
    /// Takes a Normal sprite from its parent and stops it; safe inside its own action. A full pool lets it go.
    void storeScaledSprite(ScaledSprite* sprite);

    int getIdleCount() const { return static_cast<int>(idle_.size()); }

private:
    std::vector<Ref<ScaledSprite>> idle_;
};

}  // namespace nubbo
