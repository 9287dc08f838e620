// The display over a played stage: score, hearts, progress, item slots, the pause button and the countdown.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "App/Loading/loaderTextureInfo.h"
#include "App/Prelude.h"
#include "Scene/Layer.h"

namespace engine {
class Menu;
}

namespace nubbo {

class ItemSlotButton;
class PlayScene;
class ScaledBMLabel;
class ScaledSprite;
class StageProgressBar;

/// The pictures that stand for the two halves of the screen.
enum class HudButton { Jump = 20, Action = 21 };

class UILayer : public Layer {
public:
    static Ref<UILayer> node();
    void Initialize(PlayScene* scene);

    static void getAnimCacheTextureList(std::vector<loaderTextureInfo>* list);
    /// Also builds the animations of the game-over and clear popups.
    static void makeAnimationCacheWithLoadedTexture();

    // What the hero tells

    void updateScoreLabel(int score);
    void updateDistanceLabel(int columns);
    void updateHPLabel(int hearts);
    /// Positions and widths are in map columns.
    void updatePositionBar(int position, int mapWidth);
    /// A column of -1 is a ruby that the stage lacks.
    void updateRubyPosition(int ruby0, int ruby1, int ruby2, int mapWidth);
    void updateRubyState(int index, bool taken);
    void updateButtonState(HudButton button, bool pressed);
    void makeRubyEffect();
    void makeCheckPointEffect();
    void makeSpeedUpEffect();
    /// Lights up the slot that holds an item.
    void makeUtilBackLight(int itemId);
    void reset();

    // What the scene tells

    void setMenuEnabled(bool enabled);
    /// Counts down, and then starts the play.
    void playStartEffect(bool reset);
    /// Shows the stage's goals on `parent`, or on this layer when that is null.
    void makeGoalPanel(Node* parent);
    void removeGoalPanel();
    /// Holds the countdowns of running items while the pause popup shows.
    void pauseItems();
    void resumeItems();
    void updateItemMenu();

private:
    struct ButtonPictures {
        ScaledSprite* normal = nullptr;
        ScaledSprite* pressed = nullptr;
    };

    void makeHearts();
    void makeProgressDisplay();
    void makeItemSlots();
    ButtonPictures makeButtonPictures(std::string_view normal, std::string_view pressed, Vec2 position, Vec2 anchor);
    ScaledSprite* playCentreEffect(std::string_view animation);
    void pauseCallBack();
    void onBackKey() override;

    PlayScene* scene_ = nullptr;
    ScaledBMLabel* scoreLabel_ = nullptr;
    std::vector<ScaledSprite*> hearts_;
    std::vector<ItemSlotButton*> slots_;
    Menu* pauseMenu_ = nullptr;
    ButtonPictures jumpButton_;
    ButtonPictures actionButton_;
    /// Only where the map has an end.
    StageProgressBar* progressBar_ = nullptr;
    /// Only in the endless mode.
    ScaledBMLabel* distanceLabel_ = nullptr;
    int shownDistance_ = 0;
    Weak<ScaledSprite> goalPanel_;
    Weak<ScaledSprite> countdown_;
};

}  // namespace nubbo
