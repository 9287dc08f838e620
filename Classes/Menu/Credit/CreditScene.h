#pragma once

#include "Play/Screens/PlayScene.h"

namespace nubbo {

/// The credits roll up behind the hero, who runs a map of its own with no HUD and no backgrounds.
class CreditScene : public PlayScene {
public:
    CreditScene() : PlayScene(SCENE_TYPE_CREDIT) {}
    /// Null, and reported, when the map or the text is missing.
    static Ref<CreditScene> node() { return create<CreditScene>(); }

    bool init() override;
    bool readMapFile(bool now) override;

    bool isEnding() const { return isEnding_; }
    /// Fades to black and goes back, once however often it is called.
    void endCredit();

private:
    void addBlackStrip();
    bool loadCreditText();

    void onFirstShown() override;
    void startCreditTextRolling();
    void endCreditScene();
    void onExit() override;

    bool isEnding_ = false;
    ScaledTTFLabel* textLabel_ = nullptr;
};

}  // namespace nubbo
