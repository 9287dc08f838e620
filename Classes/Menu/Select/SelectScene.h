#pragma once

#include "Architect/Event.h"
#include "Architect/PaddingScene.h"

namespace nubbo {

class SelectLayer;
enum UpgradeSuggestion : int;

/// The choice of chapter and stage. On entry it may move on from a beaten boss, make an offer, or begin the guided
/// first visit to the shop.
class SelectScene : public PaddingScene, public EventListener {
public:
    static Ref<SelectScene> node() { return make<SelectScene>(); }
    SelectScene();

    /// The next entry is to slide on to the chapter after the current one.
    static void setIsBossClear(bool clear);
    /// The screen has been built before in this launch.
    static bool getFirstRunDone();
    static void setFirstRunDone();

    void setMenuEnabled(bool enabled) override;
    void onEvent(const Event& event) override;

protected:
    void onTransitionFinished() override;

private:
    void advanceAfterBoss();
    void makeOffer();
    void showSurpriseSalePopup();
    void showUpgradePopup(UpgradeSuggestion suggestion);
    void startShopTutorial();

    SelectLayer* layer_;
};

}  // namespace nubbo
