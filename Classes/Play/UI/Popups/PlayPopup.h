#pragma once

#include <string>

#include "Architect/Popups/PopupLayer.h"

namespace nubbo {

class PlayScene;
class ZoChapterWrapper;
class ZoInventoryWrapper;

/// A popup over a stage. It is not modal: the hero and the HUD take no touches while one shows.
class PlayPopup : public PopupLayer {
public:
    void setMenuEnabled(bool enabled) override { setButtonsEnabled(enabled); }

protected:
    void attachTo(PlayScene* scene, bool dim);

    static ZoChapterWrapper& progress();
    static ZoInventoryWrapper& inventory();
    /// The stage as analytics know it.
    static std::string getStageKey();
    /// The stage as the player knows it.
    void addStageLabel(Vec2 leftEnd);

    /// Shows a node `startScale` times as large and slams it down, shaking the popup. `onImpact` may be empty.
    Ref<Action> stampDown(Node* node, float startScale, float shake, std::function<void()> onImpact = {});

    PlayScene* scene_ = nullptr;
};

/// A dimmed popup of that kind, ready to be added to its scene.
template <class Popup, class... More>
Ref<Popup> makePopup(PlayScene* scene, More... more) {
    const Ref<Popup> popup = Popup::node();
    popup->Initialize(scene, true, more...);
    return popup;
}

}  // namespace nubbo
