#pragma once

#include <array>
#include <vector>

#include "App/Loading/loaderTextureInfo.h"
#include "Architect/Widgets.h"
#include "Menu/Title/IdleSequence.h"
#include "Scene/Layer.h"

namespace nubbo {

class MainScene;

/// The title's moving picture: the hero's big face, Pink peeking in from either side, and the two words of the name.
/// Once the menu is up, the eyes and the words can be poked.
class MainAnimLayer : public Layer {
public:
    static Ref<MainAnimLayer> node() { return make<MainAnimLayer>(); }
    MainAnimLayer();
    void Initialize(MainScene* owner) { owner_ = owner; }

    static void getAnimCacheTextureList(std::vector<loaderTextureInfo>* list);
    static void makeAnimationCacheWithLoadedTexture();

    /// Drops the words in, and then has the owner show the menu.
    void startMainAnimation();
    void onMainMenuShow();
    /// Ends all movement for good.
    void stopMainAnimation();

protected:
    void onTransitionFinished() override;

private:
    void addTouchArea(const char* frame, Vec2 at, std::function<void()> onTap);

    void playAnimation();
    void startNextAnimation();
    void playTouchAnimation();
    /// `ending` completes the name of each part's animation.
    void playFace(const std::string& ending);

    void playBossAnimation();
    void startNextBossAnimation();

    void onMainAnimationEnd();
    void shakeTitle(std::size_t word);

    MainScene* owner_ = nullptr;
    IdleSequence sequence_;
    bool isMenuShown_ = false;
    bool isStopped_ = false;

    Layer* head_ = nullptr;
    /// The hair comes first.
    std::vector<ScaledSprite*> faceParts_;
    /// Left and right.
    std::array<ScaledSprite*, 2> sides_{};
    std::size_t lastSide_ = 0;
    std::array<ScaledSprite*, 2> words_{};
    std::vector<ScaledMenu*> touchAreas_;
};

}  // namespace nubbo
