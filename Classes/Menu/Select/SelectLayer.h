#pragma once

#include <array>

#include "Architect/Event.h"
#include "Architect/MyMenuLayer.h"

namespace nubbo {

class ChapterBackdrop;
class SelectScene;
class StageLayer;

/// All of the selection around the strip of stages: the chapter's picture and name, the player's totals, the buttons
/// (SelectLayer.cpp), and the cover of a locked chapter, which coins can lift (SelectLayerLock.cpp).
class SelectLayer : public MyMenuLayer, public EventListener {
public:
    static Ref<SelectLayer> node() { return make<SelectLayer>(); }
    SelectLayer();
    void Initialize(SelectScene* owner) { owner_ = owner; }

    int getCurrentChapterID() const { return chapter_; }
    void changeChapterScreen(int chapter);
    /// From the strip, as soon as it knows which page it will rest on.
    void onChapterChangeEnd(int chapter);

    void setMenuEnabled(bool enabled) override;
    /// For the guided visit to the shop, after all else has been switched off.
    void enableShopButton();

    void onEvent(const Event& event) override;
    void onBackKey() override;

protected:
    void onEnter() override;

private:
    enum class Button;

    void addCounters();
    void addButtons();
    void menuSelector(Button button);
    void setTopMenuEnabled(bool enabled);

    void makeChapterLockLayer(int chapter);
    void removeChapterLockLayer();
    void makeLockChapterConfirm();
    void chapterUnLockMenuSelector();
    void payForChapter(int price);
    void onWalletAnswer(E_EVENT_TYPE answer);
    void unlockChapter();

    SelectScene* owner_ = nullptr;
    int chapter_;

    ChapterBackdrop* backdrop_ = nullptr;
    StageLayer* strip_ = nullptr;
    ScaledSprite* chapterName_ = nullptr;
    ScaledBMLabel* candyLabel_ = nullptr;
    ScaledBMLabel* starLabel_ = nullptr;
    /// Shop, options and back.
    std::array<ScaledMenu*, 3> topMenus_{};

    /// Null while the chapter is open.
    Node* lockLayer_ = nullptr;
    /// The player is told once a visit why a chapter cannot be bought yet.
    bool isLockedMessagePending_ = true;
    /// The unlock was asked for while an older coin spend was sent again; it is offered once that is settled.
    bool askAfterSettling_ = false;
};

}  // namespace nubbo
