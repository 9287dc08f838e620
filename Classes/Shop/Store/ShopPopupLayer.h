#pragma once

#include "Architect/Popups/ConfirmLayer.h"
#include "DataModule/Items/ZoItemShop.h"

namespace nubbo {

class ShopScene;

/// Shows one entry and buys it. Every result is told in an alert, and the popup closes once that has been read.
class ShopPopupLayer : public ConfirmLayer, public EventListener {
public:
    void Initialize(ShopScene* owner, ZoItemShop* entry);

    void okSelector() override;
    bool removeLayer() override;
    void onEvent(const Event& event) override;

protected:
    void onEnter() override;

private:
    /// How the purchase ended: the tag of the alert that says so.
    enum Ending { kBoughtItem = 20, kBoughtSkin = 21, kBoughtHatch = 22, kRefused = 25, kBoughtForCounter = 27 };

    void onBuySuccess();
    void tell(const char* messageKey, Ending ending);
    void close(Ending ending);
    /// False when no tutorial is running.
    bool continueTutorial();

    ShopScene* owner_ = nullptr;
    Ref<ZoItemShop> entry_;
    ScaledMenu* cancelMenu_ = nullptr;
};

}  // namespace nubbo
