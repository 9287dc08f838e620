#pragma once

#include <array>
#include <vector>

#include "App/GameManager.h"
#include "Architect/Event.h"
#include "Play/UI/Popups/PlayPopup.h"

namespace nubbo {

class StarBar;

/// Ends a cleared stage. The result is on disk before any of it shows, so leaving early loses nothing.
class ClearLayer : public PlayPopup, public EventListener {
public:
    static Ref<ClearLayer> node() { return make<ClearLayer>(); }
    void Initialize(PlayScene* scene, bool dim);

    void onRequestResult(RequestResultId requestId, bool ok) override;
    void onEvent(const Event& event) override;

private:
    static constexpr int kPerfectGrade = 6;

    struct Result {
        int score = 0;
        int skinBonus = 0;
        int rubies = 0;
        /// In half stars.
        int grade = 0;
        bool newRecord = false;
        /// This clear earned the day's coin.
        bool dailyBonus = false;
    };

    // ClearLayer.cpp
    int getSkinBonus() const;
    void recordResult();
    void build();
    bool leave(const char* analyticsAction);
    void goOn();
    void goToShop();
    void post(SNSType network);
    void requestDailyCoin();
    /// Plays an animation once on a sprite that rises by some design pixels.
    static void floatUp(ScaledSprite* sprite, std::string_view animation, float seconds, float rise);

    // ClearLayerShow.cpp, in the order in which they play
    void onTransitionFinished() override;
    void popUp(Node* node, std::function<void()> atLargest);
    void stampClear();
    void countUp();
    void stampRuby(int index);
    void finishCounting();
    void showStars();
    void onStarsFull();
    void playFinale();
    bool onTouchBegan(const Touch& touch) override;
    void onExit() override;

    Result result_;
    ScaledSprite* hero_ = nullptr;
    ScaledSprite* glow_ = nullptr;
    ScaledBMLabel* resultLabel_ = nullptr;
    int shownScore_ = 0;
    /// While it shows.
    StarBar* stars_ = nullptr;
    /// The finale's stamps and sparkles, which go with the star bar.
    std::vector<Node*> starFrameParts_;
    bool finaleDone_ = false;
    /// By SNSType. They show for as long as a post earns candies.
    std::array<ScaledSprite*, 2> rewardBadges_{};
    bool leaving_ = false;
};

}  // namespace nubbo
