#pragma once

#include <string>
#include <string_view>

#include "App/ScreenMetrics.h"
#include "Scene/Sprite.h"

namespace nubbo {

enum class ScaledSpriteType {
    /// Stands on a screen, at the standard node scale.
    Normal,
    /// Stretched so that a canvas-sized picture fills the window.
    Back,
    /// The child of something that is scaled already.
    Inner,
};

/// Every scaled sprite starts with this tag, by which the world layers tell their sprites from other children.
inline constexpr int SCALED_SPRITE_TAG = 100001;

/// A sprite that fits itself to the device.
class ScaledSprite : public Sprite {
public:
    explicit ScaledSprite(ScaledSpriteType type = ScaledSpriteType::Normal);

    static Ref<ScaledSprite> NormalSpriteWithEmpty();
    static Ref<ScaledSprite> InnerSpriteWithEmpty();

    // File names are used as they are. A file that cannot be loaded is reported, and gives null.
    static Ref<ScaledSprite> NormalSpriteWithFile(const std::string& file);
    static Ref<ScaledSprite> BackSpriteWithFile(const std::string& file);
    static Ref<ScaledSprite> BackSpriteWithFile(const std::string& file, Rect rect);
    static Ref<ScaledSprite> InnerSpriteWithFile(const std::string& file);

    // A frame that is not in the cache is reported, and gives an empty sprite.
    static Ref<ScaledSprite> NormalSpriteWithSpriteFrame(SpriteFrame* frame);
    static Ref<ScaledSprite> NormalSpriteWithSpriteFrameName(std::string_view name);
    static Ref<ScaledSprite> InnerSpriteWithSpriteFrame(SpriteFrame* frame);
    static Ref<ScaledSprite> InnerSpriteWithSpriteFrameName(std::string_view name);

    bool initWithFile(const std::string& file);
    /// `rect` is in the full-size picture's pixels.
    bool initWithFile(const std::string& file, Rect rect);

    /// Takes a point of the design canvas or, for an inner sprite, of its parent's full-size picture.
    void setScaledPositionInPixels(Vec2 point);
    Size getScaledContentSizeInPixels() const { return getScaledSize(); }
    void correctionPositionX(float dx) { moveBy({dx, 0}); }
    void correctionPositionY(float dy) { moveBy({0, dy}); }

private:
    ScaledSpriteType type_;
};

}  // namespace nubbo
