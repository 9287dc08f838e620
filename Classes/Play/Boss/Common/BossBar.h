#pragma once

#include "Architect/Widgets.h"

namespace nubbo {

/// A frame with a fill that shrinks to its left: a boss's health, or the hero's charge.
class BossBar : public ScaledSprite {
public:
    /// `fillStart` is the middle of the fill's left edge, in the frame's full-size picture.
    explicit BossBar(Vec2 fillStart, std::string_view frame = "UI_boss_hp.png",
                     std::string_view fill = "UI_boss_hp_full.png") {
        setFrame(frame);
        fill_ = inside(this).addSprite(fill, fillStart);
        fill_->setAnchor({0, 0.5f});
    }

    ScaledSprite* getFill() const { return fill_; }
    void show(int value, int most) { fill_->setScaleX(static_cast<float>(value) / static_cast<float>(most)); }

private:
    ScaledSprite* fill_;
};

}  // namespace nubbo
