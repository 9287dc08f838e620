/*
 * Darkens the previous scene to black, then brightens the next one, swapping them halfway, when
 * the cover is opaque.
 */
#include "Scene/FadeTransition.h"

#include <algorithm>

#include "Graphics/Renderer.h"

namespace engine {

FadeTransition::FadeTransition(float seconds, Ref<Scene> next) : duration_(seconds), next_(std::move(next)) {
    // A fade to another fade goes straight to that one's target.
    if (auto* inner = dynamic_cast<FadeTransition*>(next_.get())) next_ = inner->next_;
}

float FadeTransition::getProgress() const {
    return isFinished() ? 1 : elapsed_ / duration_;
}

void FadeTransition::draw(Renderer& renderer, const Transform& toWindow) {
    const float progress = getProgress();
    if (const Ref<Scene>& shown = progress < 0.5f ? previous_ : next_) shown->visit(renderer, toWindow);

    // Progress 0.25 gives 127, 0.5 gives 255, and both ends give 0.
    const auto darkness = static_cast<std::uint8_t>(255 * (1 - std::abs(2 * progress - 1)));
    const auto [width, height] = getContentSize();
    renderer.drawQuad(nullptr, {}, {0, 0, width, height}, toWindow, {0, 0, 0, darkness});
}

}  // namespace engine
