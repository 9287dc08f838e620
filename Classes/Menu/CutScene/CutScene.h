#pragma once

#include <vector>

#include "App/SceneState.h"
#include "Architect/PaddingScene.h"
#include "Menu/CutScene/CutSceneData.h"

namespace nubbo {

class CutBackLayer;
class CutScriptLayer;

/// An illustrated dialogue before a chapter, before its boss or after it. The scene holds the script and knows where
/// the game goes next; CutBackLayer shows the page and follows the taps, and CutScriptLayer shows the line.
class CutScene : public PaddingScene {
public:
    static Ref<CutScene> node() { return make<CutScene>(); }
    /// Without lines to show, the scene reports its script and passes on to the next screen.
    virtual void Initialize(SceneState state);

    bool loadScriptFile();
    int getSceneCount() const { return static_cast<int>(scenes_.size()); }
    /// Null outside the script.
    const CutSceneData* getSceneData(int index) const;
    /// Whether that scene can be shown. One that cannot is reported.
    bool checkHasLines(int index) const;

    SceneState getCutSceneType() const { return cutSceneType_; }
    int getChapterID() const { return chapter_; }
    /// Null once the ending has put the balloon away.
    CutScriptLayer* getCutScriptLayer() const { return scriptLayer_.get(); }
    void setSkipMenuVisible(bool visible);

    /// Goes on to the stage, the boss or the selection, once however often it is called.
    void goToNextScreen();

private:
    void onTransitionFinished() override;
    void skipMenuSelector();

    SceneState cutSceneType_ = SCENE_CUT_CHAPTER_OPENING;
    int chapter_ = 0;
    CutBackLayer* backLayer_ = nullptr;
    Weak<CutScriptLayer> scriptLayer_;
    ScaledMenu* skipMenu_ = nullptr;
    std::vector<CutSceneData> scenes_;
    bool hasEnded_ = false;
};

}  // namespace nubbo
