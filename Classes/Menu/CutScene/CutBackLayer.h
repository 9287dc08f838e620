#pragma once

#include "Architect/MyMenuLayer.h"
#include "Menu/CutScene/CutPage.h"

namespace engine {
class ColorLayer;
}

namespace nubbo {

class CutScene;
struct CutSceneData;

/// The page of a cut scene. Each tap on it brings the next line; in the ending it also turns the pages.
class CutBackLayer : public MyMenuLayer {
public:
    /// The script must have lines for the scene's state and chapter.
    virtual void Initialize(CutScene* scene);
    /// Takes no more taps, and drops whatever it was about to do.
    void halt();

private:
    void onEnter() override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    bool acceptsTaps() const;

    void showPage();
    void showNextLine(bool last);
    int getLinesLeft() const;
    void endCutSceneWithFade();
    void endCutScene();

    // The ending
    bool isEnding() const { return sceneIndex_ >= kFirstEndingScene; }
    int getPagesLeft() const;
    void advanceEnding();
    void showSurprise();
    void changeScene();
    void fadeFromBlack();
    void hideFadeL();
    void startClosingScroll();
    void playLastAnimation();

    CutScene* scene_ = nullptr;
    const CutSceneData* sceneData_ = nullptr;
    int sceneIndex_ = 0;
    /// The lines of this page that have been shown.
    int lineCount_ = 0;
    bool isClosing_ = false;

    CutPage page_;
    ScaledSprite* background_ = nullptr;
    ScaledSprite* pageSprite_ = nullptr;
    ScaledSprite* overlay_ = nullptr;
    ColorLayer* fadeLayer_ = nullptr;
};

}  // namespace nubbo
