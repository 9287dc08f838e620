#pragma once

#include "Shop/Bag/ItemShelf.h"

namespace nubbo {

/// The bag's grid: pages of twelve cells, side by side, which slide when they are swiped.
class InvenListLayer : public ItemShelf {
public:
    /// Swipes begin, and a dragged item turns pages, below this and on either side of these.
    static constexpr Rect kSwipeArea = Rect::fromEdges(70, -kDesignSize.height, 890, 326);

    explicit InvenListLayer(InvenLayer* owner);

    void updateInvenPage();
    /// The page that shows, or is sliding in.
    int getCurrentPage() const { return currentPage_; }
    /// Slides to the page, or to the nearest that there is.
    void changeInvenPage(int page);

    std::optional<ItemPlace> findDropPlace(ItemPlace source, Vec2 point) const override;

    /// Makes the grid follow a finger, which then has to be passed on to onTouchMoved and onTouchEnded.
    void beginSwipe(const Touch& touch);
    void setMenuEnabled(bool enabled) override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

protected:
    void onTouchesLost() override;

private:
    struct Swipe {
        int touchId;
        float startX;
        float lastX;
    };

    /// The cell of the current page under a point of the window; -1 for none.
    int getIndexFromPoint(Vec2 point) const;
    bool isSwiping(const Touch& touch) const { return swipe_ && swipe_->touchId == touch.id; }

    int pageCount_;
    int currentPage_ = 0;
    std::optional<Swipe> swipe_;
};

}  // namespace nubbo
