#include "Architect/Widgets/ScaledSprite.h"

#include "App/GameManager.h"
#include "Graphics/SpriteFrameCache.h"
#include "Graphics/TextureCache.h"

namespace nubbo {
namespace {

Ref<Texture> loadTexture(const std::string& file) {
    return TextureCache::get().load(file, GameManager::get()->getResourcePixelFormat(file));
}

template <class... Part>
Ref<ScaledSprite> withFile(ScaledSpriteType type, const std::string& file, Part... part) {
    auto sprite = make<ScaledSprite>(type);
    return sprite->initWithFile(file, part...) ? sprite : nullptr;
}

Ref<ScaledSprite> withFrame(ScaledSpriteType type, SpriteFrame* frame) {
    auto sprite = make<ScaledSprite>(type);
    sprite->setFrame(frame);
    return sprite;
}

}  // namespace

ScaledSprite::ScaledSprite(ScaledSpriteType type) : type_(type) {
    if (type == ScaledSpriteType::Back) {
        setScaleX(GameManager::get()->getNodeScaleX());
        setScaleY(GameManager::get()->getNodeScaleY());
    } else if (type != ScaledSpriteType::Inner) {
        setScale(nodeScale());
    }
    setTag(SCALED_SPRITE_TAG);
}

Ref<ScaledSprite> ScaledSprite::NormalSpriteWithEmpty() {
    return make<ScaledSprite>(ScaledSpriteType::Normal);
}

Ref<ScaledSprite> ScaledSprite::InnerSpriteWithEmpty() {
    return make<ScaledSprite>(ScaledSpriteType::Inner);
}

Ref<ScaledSprite> ScaledSprite::NormalSpriteWithFile(const std::string& file) {
    return withFile(ScaledSpriteType::Normal, file);
}

Ref<ScaledSprite> ScaledSprite::BackSpriteWithFile(const std::string& file) {
    return withFile(ScaledSpriteType::Back, file);
}

Ref<ScaledSprite> ScaledSprite::BackSpriteWithFile(const std::string& file, Rect rect) {
    return withFile(ScaledSpriteType::Back, file, rect);
}

Ref<ScaledSprite> ScaledSprite::InnerSpriteWithFile(const std::string& file) {
    return withFile(ScaledSpriteType::Inner, file);
}

Ref<ScaledSprite> ScaledSprite::NormalSpriteWithSpriteFrame(SpriteFrame* frame) {
    return withFrame(ScaledSpriteType::Normal, frame);
}

Ref<ScaledSprite> ScaledSprite::NormalSpriteWithSpriteFrameName(std::string_view name) {
    return NormalSpriteWithSpriteFrame(SpriteFrameCache::get().find(name));
}

Ref<ScaledSprite> ScaledSprite::InnerSpriteWithSpriteFrame(SpriteFrame* frame) {
    return withFrame(ScaledSpriteType::Inner, frame);
}

Ref<ScaledSprite> ScaledSprite::InnerSpriteWithSpriteFrameName(std::string_view name) {
    return InnerSpriteWithSpriteFrame(SpriteFrameCache::get().find(name));
}

bool ScaledSprite::initWithFile(const std::string& file) {
    const Ref<Texture> texture = loadTexture(file);
    if (texture) setTexture(texture);
    return texture != nullptr;
}

bool ScaledSprite::initWithFile(const std::string& file, Rect rect) {
    const Ref<Texture> texture = loadTexture(file);
    const float scale = artScale();
    if (texture) setTexture(texture, {rect.x * scale, rect.y * scale, rect.width * scale, rect.height * scale});
    return texture != nullptr;
}

void ScaledSprite::setScaledPositionInPixels(Vec2 point) {
    setPosition(type_ == ScaledSpriteType::Inner ? toInner(point) : designToWindow(point));
}

}  // namespace nubbo
