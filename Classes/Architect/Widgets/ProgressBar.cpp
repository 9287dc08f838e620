#include "Architect/Widgets/ProgressBar.h"

#include <algorithm>

#include "Graphics/SpriteFrameCache.h"

namespace nubbo {

ProgressBar::ProgressBar(std::string_view frameName, ScaledSpriteType type)
    : ScaledSprite(type), fullFrame_(SpriteFrameCache::get().find(frameName)) {
    setAnchor({0, 0.5f});
    setFraction(0);
}

void ProgressBar::setFraction(float fraction) {
    fraction_ = std::clamp(fraction, 0.0f, 1.0f);
    if (!fullFrame_) return;

    auto part = make<SpriteFrame>();
    part->name = fullFrame_->name;
    part->texture = fullFrame_->texture;
    part->offset = fullFrame_->offset;
    part->size = {fullFrame_->size.width * fraction_, fullFrame_->size.height};
    // The sheet holds the picture without its transparent margins; beyond it lie other frames.
    part->rect = fullFrame_->rect;
    part->rect.width = std::clamp(part->size.width - part->offset.x, 0.0f, fullFrame_->rect.width);
    setFrame(part.get());
}

}  // namespace nubbo
