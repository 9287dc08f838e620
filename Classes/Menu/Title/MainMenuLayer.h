#pragma once

#include <vector>

#include "App/SceneState.h"
#include "Architect/MyMenuLayer.h"

namespace nubbo {

class MainScene;

/// The title's buttons: hidden until the title has dropped in, and then growing in. One of them rolls out four more.
class MainMenuLayer : public MyMenuLayer {
public:
    static Ref<MainMenuLayer> node() { return make<MainMenuLayer>(); }
    MainMenuLayer();
    void Initialize(MainScene* owner) { owner_ = owner; }

    void showMainMenu();

    void setMenuEnabled(bool enabled) override { setButtonsEnabled(enabled); }
    void onBackKey() override;

private:
    enum class Button;

    /// A button, and the animation that stands in for it while it grows.
    struct Growth {
        ScaledMenu* menu;
        ScaledSprite* sprite;
        const char* animation;
    };
    /// A button of the rolled-up column.
    struct GroupButton {
        ScaledMenu* menu;
        float rise;
        float seconds;
    };

    ScaledMenu* addTitleButton(const std::string& picture, Button button, Vec2 at, int z);
    void addGrowth(ScaledMenu* menu, const char* animation);
    void onMainMenuShow();

    void menuSelector(Button button);
    void leaveFor(SceneState screen, const char* analyticsGroup, const char* analyticsAction = "");

    void showMenuGroup();
    void hideMenuGroup(bool animated);
    void setMenuGroupInvisible() { hideMenuGroup(false); }

    MainScene* owner_ = nullptr;
    ScaledSprite* shadow_ = nullptr;
    ScaledSprite* freeBadge_ = nullptr;
    /// The play button's comes first.
    std::vector<Growth> growths_;
    /// From the top down.
    std::vector<GroupButton> group_;
    bool isGroupOut_ = false;
};

}  // namespace nubbo
