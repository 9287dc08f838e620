#pragma once

#include <string_view>

#include "Graphics/Renderer.h"
#include "Graphics/SpriteFrame.h"
#include "Graphics/Texture.h"
#include "Scene/Node.h"

namespace engine {

/// A picture, anchored at its centre. Its content size is its frame's untrimmed size, and 0 while it is empty.
class Sprite : public Node {
public:
    Sprite();
    /// A frame of the frame cache. One that is missing is reported and leaves the sprite empty.
    explicit Sprite(std::string_view frameName);

    /// Null empties the sprite.
    void setFrame(SpriteFrame* frame);
    void setFrame(std::string_view frameName);
    SpriteFrame* getFrame() const { return frame_.get(); }

    /// Shows a whole texture.
    void setTexture(Ref<Texture> texture);
    /// Texture rectangles start at the top left.
    void setTexture(Ref<Texture> texture, Rect rect);
    Rect getTextureRect() const { return frame_ ? frame_->rect : Rect{}; }

    /// Empties the sprite and puts its colour, opacity, anchor, flips and blend back. Its place and scale stay.
    void resetLook();

    void setFlipX(bool flipped) { flipX_ = flipped; }
    void setFlipY(bool flipped) { flipY_ = flipped; }
    void setBlend(Blend blend) { blend_ = blend; }

protected:
    void draw(Renderer& renderer, const Transform& toWindow) override;

private:
    Ref<SpriteFrame> frame_;
    Blend blend_ = Blend::Normal;
    bool flipX_ = false;
    bool flipY_ = false;
};

}  // namespace engine
