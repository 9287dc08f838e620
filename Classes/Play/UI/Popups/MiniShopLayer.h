#pragma once

#include <vector>

#include "Architect/Event.h"
#include "DataModule/Items/ZoItemShop.h"
#include "Play/UI/Popups/PlayPopup.h"

namespace nubbo {

class CCScrollLayerButton;

/// Sells repair kits and candies without leaving the stage. Its owner switches its own buttons off before opening it.
class MiniShopLayer : public PlayPopup, public EventDispatcher, public EventListener {
public:
    /// In the E_EVENT_CONFIRM_OK that the listener gets when the shop closes.
    static constexpr int kClosedEventTag = 18;

    static Ref<MiniShopLayer> node() { return make<MiniShopLayer>(); }
    void Initialize(bool dim, MyMenuLayer* owner, EventListener* listener);

    void setMenuEnabled(bool enabled) override;
    void onEvent(const Event& event) override;

private:
    void addRow(const Ref<ZoItemShop>& entry);
    void onEnter() override {
        PlayPopup::onEnter();
        updateLabels();
    }
    void updateLabels();
    void updateCandyLabel();
    void updateCoinLabel();
    void updateRepairLabel();

    void close();
    void askToBuy(int row);
    void buy(const Ref<ZoItemShop>& entry);
    void onBuySuccess();

    MyMenuLayer* owner_ = nullptr;
    ScaledBMLabel* candyLabel_ = nullptr;
    ScaledBMLabel* coinLabel_ = nullptr;
    ScaledBMLabel* repairLabel_ = nullptr;
    std::vector<CCScrollLayerButton*> rows_;
    std::vector<Ref<ZoItemShop>> entries_;
    Ref<ZoItemShop> pendingEntry_;
};

}  // namespace nubbo
