#pragma once

#include "Architect/MyMenuLayer.h"

namespace nubbo {

class CutScene;
struct CutSceneScript;

/// The speech balloon of a cut scene, with the speaker's portrait. Its widgets are made once and serve every line.
class CutScriptLayer : public MyMenuLayer {
public:
    virtual void Initialize(CutScene* scene);

    /// The `last` line goes without the arrow and the skip button.
    void changeScript(const CutSceneScript& line, bool last);
    void removeScript() { removeFromParent(); }

private:
    CutScene* scene_ = nullptr;
    ScaledSprite* leftPortrait_ = nullptr;
    ScaledSprite* rightPortrait_ = nullptr;
    ScaledSprite* arrow_ = nullptr;
    ScaledTTFLabel* speechLabel_ = nullptr;
    ScaledTTFLabel* narrationLabel_ = nullptr;
};

}  // namespace nubbo
