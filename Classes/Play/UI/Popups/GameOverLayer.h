#pragma once

#include "App/GameManager.h"
#include "Play/UI/Popups/RunChoiceLayer.h"

namespace nubbo {

/// Ends a run that the hero did not survive. In the endless mode it is the record screen.
class GameOverLayer : public RunChoiceLayer {
public:
    static Ref<GameOverLayer> node() { return make<GameOverLayer>(); }
    void Initialize(PlayScene* scene, bool dim);

private:
    struct Counter {
        ScaledBMLabel* label = nullptr;
        int shown = 0;
        int total = 0;

        void show(int value);
    };

    void buildForStage();
    void goToShop();

    void buildForEndless();
    void postRecord(SNSType network) const;
    void countUp();
    void finishCounting();
    void onTransitionFinished() override;
    void onExit() override;
    bool onTouchBegan(const Touch& touch) override;

    Counter score_;
    Counter distance_;
    bool newRecord_ = false;
};

}  // namespace nubbo
