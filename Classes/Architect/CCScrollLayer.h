#pragma once

#include <optional>

#include "Architect/MyMenuLayer.h"

namespace nubbo {

inline constexpr int SCROLL_BAR_TAG = 198743;

/// A vertical list that is dragged and flung, with an optional scroll bar that can be dragged too.
///
/// A subclass adds its rows in window pixels from the top down, calls setListSize, and then its makeScrollBar. The
/// layer takes touches while on stage, ahead of its rows' buttons and without swallowing; setTouchEnabled switches
/// that.
class CCScrollLayer : public MyMenuLayer {
public:
    CCScrollLayer();

    void addListItem(const Ref<Node>& item) { listNode_->addChild(item); }
    void removeAllListItems() { listNode_->removeAllChildren(); }
    const std::vector<Ref<Node>>& getAllListItems() const { return listNode_->getChildren(); }
    void resetListLocation() { listNode_->setPosition({}); }
    /// How far the list has been moved up, from 0 to getMaxScroll().
    float getScroll() const { return listNode_->getY(); }
    /// 0 or less when all the rows fit.
    float getMaxScroll() const { return maxScroll_; }

    /// Both give false when they run into an end.
    bool moveList(float dy);
    bool moveScrollBar(float dy);

    void update(float seconds) override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

protected:
    /// Heights in window pixels.
    void setListSize(int rows, float itemHeight, float viewHeight);
    /// A drag must begin inside this part of the design canvas. At first it may begin anywhere.
    void setTouchArea(const Rect& design) { touchArea_ = designToWindow(design); }

    /// A list that wants a bar overrides this with a call of setScrollBar.
    virtual void makeScrollBar() {}
    /// Replaces the bar. `top` is its design position while the list is at its top.
    void setScrollBar(std::string_view frame, Vec2 top);

    void updateScrollBarByList();
    void updateListByScrollBar();
    bool isScrollBarAreaTouched(Vec2 point) const;

    void onTouchesLost() override { drag_.reset(); }

private:
    struct Sample {
        float y;
        double time;
    };
    struct Drag {
        int touchId;
        bool isScrollBarDragged;
        Sample began;
        std::optional<Sample> lastMove;
        std::optional<Sample> prevMove;
    };

    bool isDragging(const Touch& touch) const { return drag_ && drag_->touchId == touch.id; }
    float getReleaseSpeed(float y) const;
    float getScrollBarTravel() const;

    Node* listNode_;
    float itemHeight_ = 0;
    float viewHeight_ = 0;
    float maxScroll_ = 0;
    std::optional<Rect> touchArea_;

    Sprite* scrollBar_ = nullptr;
    float scrollBarTop_ = 0;

    std::optional<Drag> drag_;
    bool isFlinging_ = false;
    /// Pixels a frame; positive moves the list up.
    float scrollV_ = 0;
};

}  // namespace nubbo
