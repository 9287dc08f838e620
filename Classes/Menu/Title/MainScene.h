#pragma once

#include "Architect/Event.h"
#include "Architect/PaddingScene.h"
#include "Architect/Popups/ProgressLayer.h"

namespace nubbo {

class MainAnimLayer;
class MainMenuLayer;

/// The title screen. Its first showing in a launch asks the web service for an id (if there is none), the notices and
/// new content, in that order; only then does the title drop in, and after it the menu.
class MainScene : public PaddingScene, public EventListener {
public:
    static Ref<MainScene> node() { return make<MainScene>(); }
    MainScene();

    /// The menu has been shown in this launch.
    static bool getFirstRunDone();

    // The two layers talk to each other through these.
    void showMainMenu();
    void onMainMenuShow();
    void stopMainAnimation();
    void askToQuit();

    void setMenuEnabled(bool enabled) override;
    void onEvent(const Event& event) override;

protected:
    void onEnter() override;
    void onTransitionFinished() override;

private:
    void uniqueIDRequest(bool online);
    void noticeListRequest(bool online);
    void batchRequest(bool online);
    Ref<ProgressLayer> showProgress(const char* messageKey, void (MainScene::*onEnd)(ProgressResult));

    void uniqueIDProgressEndCallBack(ProgressResult result);
    void noticeProgressEndCallBack(ProgressResult result);
    void batchProgressEndCallBack(ProgressResult result);

    /// False when there is no event, or it has been shown today.
    bool showEventPopup();
    void offerRating();
    void rewardRating();

    MainAnimLayer* animLayer_;
    MainMenuLayer* menuLayer_;
};

}  // namespace nubbo
