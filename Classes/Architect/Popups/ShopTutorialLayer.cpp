/*
 * Lays out one tutorial step, with a mask, a guide picture centred on its hole and a balloon of
 * text, and on leaving can give the owner its menus back.
 */
#include "Architect/Popups/ShopTutorialLayer.h"

#include "Architect/Widgets.h"
#include "Core/Format.h"

namespace nubbo {
namespace {

constexpr int kStepCount = 8;
constexpr std::uint8_t kPictureOpacity = 130;
constexpr Vec2 kTextOffset{0, -24};

}  // namespace

void ShopTutorialLayer::Initialize(BaseMenuControl* owner, const Rect& hole, Vec2 balloon, int step,
                                   bool reenableOwner) {
    CCMaskLayer::Initialize(designToWindow(hole));
    setTag(kShopTutorialTag);
    // Held weakly, as the owner may go first. A null owner, or one that is not a Node, leaves this
    // empty and onExit does nothing.
    if (reenableOwner) ownerToReenable_ = dynamic_cast<Node*>(owner);

    on(this).addPicture(format("Tutorial/Guide_mask_%02d.png", step), hole.centre())->setOpacity(kPictureOpacity);

    // Step 8 shows MessageShopTutorial8; steps 0 and 9 get an empty balloon.
    const bool hasText = step >= 1 && step <= kStepCount;
    const std::string text = hasText ? systemMessage(format("MessageShopTutorial%d", step)) : "";
    on(this).addSprite("Balloon_shop.png", balloon);
    on(this).addText(text, balloon + kTextOffset, {.size = 24, .box = {228, 102}});
}

void ShopTutorialLayer::onExit() {
    if (auto* owner = dynamic_cast<BaseMenuControl*>(ownerToReenable_.get())) owner->setMenuEnabled(true);
}

}  // namespace nubbo
