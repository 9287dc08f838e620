// The balloon over the hero that suggests a utility item.
#include <algorithm>

#include "Actions/Actions.h"
#include "Play/Hero/HeroContext.h"
#include "Play/UI/UILayer.h"

namespace nubbo {

using namespace hero;

namespace {

// Pairs an item with the icon frame its balloon shows. An item without an entry in the table gets
// no balloon.
struct Offer {
    int item;
    const char* icon;
};

constexpr Offer kOffers[] = {
    {ITEM_HEAL, "Itemballoon_heal.png"},
    {ITEM_CLOUD, "Itemballoon_cloud.png"},
    {ITEM_MAGNET, "Itemballoon_magnet.png"},
    {ITEM_INVISIBLE, "Itemballoon_ghost.png"},
};

constexpr float kOfferSeconds = 3;
constexpr float kMissedSeconds = 2;
constexpr int kBalloonZ = 2;
/// Of the balloon's lower-left corner, in design pixels.
constexpr Vec2 kBalloonOffset{0, 45};

/// Gives the balloon a new, empty icon, which is as large as the balloon itself.
Sprite* replaceIcon(ScaledSprite* balloon) {
    balloon->removeAllChildren();
    Sprite* icon = balloon->addChild(make<Sprite>());
    icon->setAnchor({0, 0});
    return icon;
}

}  // namespace

// An item that kOffers does not list, or that the balloon shows already, is ignored, so repeated
// offers do not restart the running hold time.
void Nubbo::makeUtilBalloon(int item) {
    const Offer* offer = std::ranges::find(kOffers, item, &Offer::item);
    if (offer == std::end(kOffers) || item == items_.balloonItem) return;

    // The old balloon goes first because popUpBalloon overwrites the pointer to it. This call also
    // clears balloonItem, so the new item is stored only afterwards.
    removeUtilBalloon();
    popUpBalloon(kOfferSeconds);
    items_.balloonItem = item;
    replaceIcon(items_.balloonSprite)->setFrame(offer->icon);
    if (world_.uiLayer) world_.uiLayer->makeUtilBackLight(item);
}

void Nubbo::makeUtilBalloonFail() {
    if (ScaledSprite* balloon = items_.balloonSprite) {
        // Drops the pop-up sequence along with its pending removal, which would otherwise cut the
        // new hold time short. The sequence may have been stopped halfway through a scaling step,
        // so the full scale is set again.
        balloon->stopAllActions();
        balloon->setScale(nodeScale());
        balloon->run(sequence(delay(kMissedSeconds), call([this] { removeUtilBalloon(); })));
    } else {
        popUpBalloon(kMissedSeconds);
    }
    // With no item recorded, a later offer of the same item is not taken for a repeat.
    items_.balloonItem = ITEM_ID_NONE;
    replaceIcon(items_.balloonSprite)->run(animateForever("ANIM_ITEM_UTIL_BALLOON"));
}

void Nubbo::popUpBalloon(float holdSeconds) {
    ScaledSprite* balloon = items_.balloonSprite = addEffect(kBalloonOffset, kBalloonZ);
    balloon->setFrame("Itemballoon.png");
    balloon->setAnchor({0, 0});
    // The steps multiply the current scale: 0.1 grows by 12.5 to 1.25, then 0.8 brings it back to
    // exactly 1 times nodeScale.
    balloon->setScale(nodeScale() * 0.1f);
    balloon->run(sequence(scaleBy(0.15f, 12.5f), scaleBy(0.1f, 0.8f), delay(holdSeconds), scaleBy(0.2f, 0),
                          call([this] { removeUtilBalloon(); })));
}

void Nubbo::refreshUtilBalloonPosition() {
    if (items_.balloonSprite) {
        items_.balloonSprite->setPosition(look_.bodySprite->getPosition() + kBalloonOffset * posScale());
    }
}

void Nubbo::removeUtilBalloon() {
    items_.balloonItem = ITEM_ID_NONE;
    // The member is emptied as the sprite is given up, so a second call finds no balloon and does
    // nothing more.
    if (items_.balloonSprite) removeEffectSprite(std::exchange(items_.balloonSprite, nullptr));
}

void Nubbo::doneWithUtilBalloon(int item) {
    if (item == items_.balloonItem) removeUtilBalloon();
}

}  // namespace nubbo
