/*
 * Drives a scrolling list with simulated touches and checks where it comes to rest. Each test
 * drags over the list frame by frame, waits for any glide to end, and compares the scroll, the
 * place of the bar or the journal that the button's callbacks write. With 14 rows of 100 pixels in
 * a view of 400, the scroll runs from 0 to 1000.
 */
#include "Architect/CCScrollLayer.h"
#include "Architect/CCScrollLayerButton.h"
#include "Classes/BareScreen.h"

namespace nubbo {
namespace {

using namespace testing;

constexpr Vec2 kBarTop{900, 500};

/// Rows of 100 pixels in a view of 400, with one button.
struct List : CCScrollLayer {
    explicit List(int rows) {
        const auto button = CCScrollLayerButton::buttonWithFrameName(
            {"Ok.png", "Ok_push.png"}, [this](auto*) { journal += "tap "; },
            [this](auto*, bool pressed) { journal += pressed ? "down " : "up "; });
        button->setScaledPositionInPixels({480, 300});
        addListItem(button);
        setListSize(rows, 100, 400);
        setTouchArea(Rect::fromEdges(40, 50, 920, 600));
        setScrollBar("X.png", kBarTop);
    }

    std::string journal;
};

struct Scrolling : BareScreenTest {
    /// Upwards, by one step each frame, and lets go with the last.
    void drag(Vec2 from, float step, int frames) {
        game.down(0, from.x, from.y);
        for (int i = 1; i <= frames; ++i) {
            game.step();
            game.move(0, from.x, from.y + step * static_cast<float>(i));
        }
        game.up(0);
        game.step();
    }

    List* list = screen->addChild(make<List>(14));
};

TEST_F(Scrolling, AShortMoveIsATapAndALongOneADrag) {
    drag({480, 300}, 5, 1);
    game.wait(1);
    EXPECT_EQ(std::exchange(list->journal, ""), "down tap up ");
    EXPECT_EQ(list->getScroll(), 5);

    // The scroll adds to the 5 pixels that the tap left behind: 5 + 20 = 25.
    drag({480, 300}, 20, 1);
    EXPECT_EQ(list->journal, "down up ");
    EXPECT_EQ(list->getScroll(), 25);
}

TEST_F(Scrolling, AFlickGlidesOnAndSlowsDown) {
    // 30 pixels a frame start the fling at 18, of which 0.9 is left each frame until less than 3 is.
    drag({200, 100}, 30, 3);
    game.wait(1);
    // The finger moves the list by 3 x 30 = 90. The glide takes 18 steps, from 18 down to just
    // above 3, which add up to 180 x (1 - 0.9^18), about 153.
    EXPECT_NEAR(list->getScroll(), 90 + 153, 1);
}

TEST_F(Scrolling, AFlingStopsAtTheEndAndTakesTheBarAlong) {
    drag({200, 100}, 200, 2);
    game.wait(1);
    EXPECT_EQ(list->getScroll(), 1000);
    const Node* bar = list->getChildByTag(SCROLL_BAR_TAG);
    EXPECT_FLOAT_EQ(bar->getY(), kBarTop.y - (400 - bar->getScaledSize().height));
}

TEST_F(Scrolling, TheBarJumpsToTheFingerAndNeverFlings) {
    const float travel = 400 - list->getChildByTag(SCROLL_BAR_TAG)->getScaledSize().height;
    // The finger lands 60 below the middle of the bar's travel and moves up 2 x 30, so it lets go
    // exactly in the middle: half of 1000 is 500. A fling after that would carry the list away
    // from it.
    drag({kBarTop.x, kBarTop.y - travel / 2 - 60}, 30, 2);
    game.wait(1);
    EXPECT_NEAR(list->getScroll(), 500, 0.1);
}

TEST_F(Scrolling, NothingMovesFromOutsideTheAreaOrWhenTheRowsFit) {
    // Four rows of 100 just fill the view of 400, which leaves no way to scroll. The first drag
    // starts at x 20, left of the touch area's edge at 40.
    const List* shortList = screen->addChild(make<List>(4));
    drag({20, 100}, 30, 3);
    EXPECT_EQ(list->getScroll(), 0);
    drag({200, 100}, 30, 3);
    EXPECT_EQ(shortList->getScroll(), 0);
}

}  // namespace
}  // namespace nubbo
