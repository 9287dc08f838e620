#pragma once

#include "Architect/Popups/ConfirmLayer.h"
#include "Shop/Store/Hatch.h"

namespace nubbo {

class ProgressBar;
class ShopScene;

/// Shows what a hatch held: the egg shakes, a light flashes, and there is the reward, which is in the bag already.
class ShopHatchLayer : public ConfirmLayer {
public:
    void Initialize(ShopScene* owner, const ZoItemShop& entry, HatchOutcome outcome);

    void okSelector() override;

protected:
    void onTransitionFinished() override {
        ConfirmLayer::onTransitionFinished();
        startHatch();
    }
    void onExit() override;

private:
    void prepareHatch(int skinID);
    void addResult();
    void startHatch();
    void progressScheduler();
    void startHatchLight();
    void hatchLightScheduler();
    void hatchLightRemoveScheduler();
    void setResult();

    ShopScene* owner_ = nullptr;
    HatchOutcome outcome_;
    Ref<Action> shaking_;
    Ref<Action> bursting_;

    /// The egg and its bar; and what takes their place.
    Node* suspense_ = nullptr;
    Node* result_ = nullptr;
    Sprite* egg_ = nullptr;
    ProgressBar* bar_ = nullptr;
    Sprite* light_ = nullptr;
};

}  // namespace nubbo
