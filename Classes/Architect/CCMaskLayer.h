#pragma once

#include <array>

#include "App/Prelude.h"
#include "Scene/Layer.h"

namespace nubbo {

/// Darkens the window around one rectangular hole, behind its children. It takes no touches.
class CCMaskLayer : public Layer {
public:
    /// `hole` is in window pixels.
    void Initialize(const Rect& hole);
    /// In window pixels.
    const Rect& getHole() const { return hole_; }

protected:
    void draw(Renderer& renderer, const Transform& toWindow) override;

private:
    Rect hole_;
    std::array<Rect, 4> maskQuads_;
};

}  // namespace nubbo
