/*
 * Draws one SpriteFrame, with the node's content size following the frame's. Every way of setting
 * a picture ends in setFrame(SpriteFrame*), where null means no picture and a size of zero. A bare
 * texture is wrapped in a frame of its own, so draw has just one case to handle.
 */
#include "Scene/Sprite.h"

#include "Graphics/SpriteFrameCache.h"

namespace engine {

Sprite::Sprite() {
    setAnchor({0.5f, 0.5f});
}

Sprite::Sprite(std::string_view frameName) : Sprite() {
    setFrame(frameName);
}

void Sprite::setFrame(SpriteFrame* frame) {
    if (frame_ == frame) return;
    frame_ = frame;
    setContentSize(frame ? frame->size : Size{});
}

void Sprite::setFrame(std::string_view frameName) {
    setFrame(SpriteFrameCache::get().find(frameName));
}

void Sprite::setTexture(Ref<Texture> texture) {
    const Size size = texture ? texture->getSize() : Size{};
    setTexture(std::move(texture), {0, 0, size.width, size.height});
}

void Sprite::setTexture(Ref<Texture> texture, Rect rect) {
    if (!texture) return setFrame(nullptr);
    const auto frame = make<SpriteFrame>();
    frame->texture = std::move(texture);
    frame->rect = rect;
    frame->size = rect.size();
    setFrame(frame.get());
}

void Sprite::resetLook() {
    setFrame(nullptr);
    setColor(kWhite);
    setOpacity(255);
    setAnchor({0.5f, 0.5f});
    blend_ = Blend::Normal;
    flipX_ = flipY_ = false;
}

void Sprite::draw(Renderer& renderer, const Transform& toWindow) {
    if (!frame_ || getOpacity() == 0) return;
    Rect source = frame_->rect;
    Rect local{frame_->offset.x, frame_->offset.y, source.width, source.height};
    if (flipX_) {
        // Mirrors the picture within the full frame, not just within its own rectangle. With frame
        // width 100, offset 10 and source width 60, local.x goes from 10 to 30. The source then
        // starts at its right edge with width -60, so it is read backwards.
        local.x = frame_->size.width - local.right();
        source.x += std::exchange(source.width, -source.width);
    }
    if (flipY_) {
        local.y = frame_->size.height - local.top();
        source.y += std::exchange(source.height, -source.height);
    }
    renderer.drawQuad(frame_->texture.get(), source, local, toWindow, getTint(), blend_);
}

}  // namespace engine
