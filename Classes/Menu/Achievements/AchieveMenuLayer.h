#pragma once

#include <array>

#include "App/GameManager.h"
#include "Menu/Board/BoardMenuLayer.h"

namespace nubbo {

class AchieveScene;

/// Posts the player's points. The first post of each visit earns candies, which badges on the buttons promise.
class AchieveMenuLayer : public BoardMenuLayer {
public:
    static Ref<AchieveMenuLayer> node() { return make<AchieveMenuLayer>(); }
    AchieveMenuLayer();
    void Initialize(AchieveScene* scene);

    void onRequestResult(RequestResultId requestId, bool ok) override;

private:
    void addPostButton(SNSType network, const ButtonFrames& frames, Vec2 at);
    void post(SNSType network);

    AchieveScene* scene_ = nullptr;
    /// By SNSType; null when a post earns nothing.
    std::array<ScaledSprite*, 2> badges_{};
};

}  // namespace nubbo
