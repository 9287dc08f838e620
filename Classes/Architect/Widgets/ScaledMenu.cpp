#include "Architect/Widgets/ScaledMenu.h"

#include "Architect/Widgets/ScaledSprite.h"

namespace nubbo {
namespace {

Ref<Node> stateImage(const std::string& frame) {
    return frame.empty() ? nullptr : ScaledSprite::InnerSpriteWithSpriteFrameName(frame);
}

}  // namespace

Ref<ScaledMenuItemImage> ScaledMenuItemImage::itemFromNormalImage(const ButtonFrames& frames, Callback callback) {
    auto item = make<ScaledMenuItemImage>();
    item->initFromNormalImage(frames, std::move(callback));
    item->setScale(nodeScale());
    return item;
}

Ref<ScaledMenuItemImage> ScaledMenuItemImage::itemFromTexture(Ref<Texture> texture, Callback callback) {
    auto picture = make<Sprite>();
    picture->setTexture(std::move(texture));

    auto item = make<ScaledMenuItemImage>();
    item->setImages(picture, nullptr);
    item->setCallback(std::move(callback));
    item->setScale(nodeScale());
    return item;
}

void ScaledMenuItemImage::initFromNormalImage(const ButtonFrames& frames, Callback callback) {
    setImages(stateImage(frames.normal), stateImage(frames.selected), stateImage(frames.disabled));
    setCallback(std::move(callback));
}

Ref<ScaledMenuItemToggle> ScaledMenuItemToggle::itemWithTarget(Callback callback,
                                                               std::initializer_list<ButtonFrames> states) {
    std::vector<Ref<MenuItem>> items;
    for (const ButtonFrames& frames : states) {
        auto item = make<ScaledMenuItemImage>();
        item->initFromNormalImage(frames, {});
        items.push_back(item);
    }
    auto toggle = make<ScaledMenuItemToggle>(std::move(items), std::move(callback));
    toggle->setScale(nodeScale());
    return toggle;
}

}  // namespace nubbo
