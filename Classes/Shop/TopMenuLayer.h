#pragma once

#include "Architect/MyMenuLayer.h"

namespace nubbo {

class ShopScene;

/// The bar above both pages: what the player has to spend, the bag's button and the way back.
class TopMenuLayer : public MyMenuLayer {
public:
    explicit TopMenuLayer(ShopScene* owner);

    void updateCandyCount();
    /// While the balance is unknown this shows 0 and asks the service; the scene hears the answer.
    void updateCoinCount();
    void updateRepairCount();

    void showBagOpen(bool open);
    void setMenuEnabled(bool enabled) override { setButtonsEnabled(enabled); }
    /// For the tutorial, while all else is off.
    void enableBagButton() { bagMenu_->setTouchEnabled(true); }

    void onBackKey() override;

private:
    ScaledBMLabel* addCounter(const char* plate, float plateX, float labelX, const std::string& text = {});
    void openBag();
    void goBack();

    ShopScene* owner_;
    ScaledBMLabel* candyLabel_;
    ScaledBMLabel* coinLabel_;
    ScaledBMLabel* repairLabel_;
    MenuItemToggle* bagToggle_;
    ScaledMenu* bagMenu_;
};

}  // namespace nubbo
