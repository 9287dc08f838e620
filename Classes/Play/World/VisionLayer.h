#pragma once

#include "App/Prelude.h"
#include "Scene/ColorLayer.h"

namespace nubbo {

class PlayScene;
class ScaledSprite;

/// The green of night vision. It lies over the terrain and under the items and the hero, which keep their colours.
class VisionLayer : public ColorLayer {
public:
    static constexpr Rgba kClear{255, 255, 255, 0};

    static Ref<VisionLayer> layerWithColorWidthHeight(Rgba color, float width, float height);
    using ColorLayer::ColorLayer;
    void Initialize(PlayScene* scene);

    /// The tint comes when the switching animation has ended.
    void turnOn();
    /// The tint goes at once.
    void turnOff();

private:
    void playSwitch(const char* animation, void (VisionLayer::*then)());
    void changeColorOn();
    void changeColorOff();

    PlayScene* scene_ = nullptr;
    ScaledSprite* effect_ = nullptr;
    bool on_ = false;
};

}  // namespace nubbo
