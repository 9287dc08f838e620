#pragma once

#include "Architect/Widgets/ScaledSprite.h"

namespace nubbo {

/// A sprite that shows the left part of its frame. It is anchored at the middle of its left edge, and starts empty.
class ProgressBar : public ScaledSprite {
public:
    explicit ProgressBar(std::string_view frameName, ScaledSpriteType type = ScaledSpriteType::Normal);

    /// From 0 to 1.
    void setFraction(float fraction);
    float getFraction() const { return fraction_; }

private:
    Ref<SpriteFrame> fullFrame_;
    float fraction_ = 0;
};

}  // namespace nubbo
