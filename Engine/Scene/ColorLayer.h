#pragma once

#include "Graphics/Renderer.h"
#include "Scene/Layer.h"

namespace engine {

/// A layer filled with one colour.
class ColorLayer : public Layer {
public:
    /// As large as the window.
    explicit ColorLayer(Rgba color);
    ColorLayer(Rgba color, Size size);

    void setFill(Rgba color);
    void setBlend(Blend blend) { blend_ = blend; }

protected:
    void draw(Renderer& renderer, const Transform& toWindow) override;

private:
    Blend blend_ = Blend::Normal;
};

}  // namespace engine
