/*
 * Checks widgets and actions in a booted game at several window sizes. The fixtures differ only in
 * the options they start the game with; the tests then put nodes on the bare screen and compare
 * positions, scales, taps or the pixels of a picture. The expected numbers follow from how the
 * canvas is fitted into each window, so they change with the window's size.
 */
#include "App/SoundManager.h"
#include "Architect/CCMaskLayer.h"
#include "Architect/PixelActions.h"
#include "Classes/BareScreen.h"
#include "Scene/ColorLayer.h"

namespace nubbo {
namespace {

using namespace testing;

struct HalfSizeArt : BareScreenTest {
    HalfSizeArt() : BareScreenTest({.size = {800, 480}, .service = tools::kNoService}) {}
};

TEST_F(HalfSizeArt, WidgetsCoverTheSamePartOfTheCanvasAsAtFullSize) {
    ScaledSprite* panel = screen->addSprite("Popup_02.png", {0, 640});
    // The canvas is 640 high and the window 480, a factor of 0.75; the 40 is the margin at the
    // left.
    EXPECT_EQ(panel->getPosition(), (Vec2{40, 480}));
    // Art of half the size needs twice the factor: 2 x 0.75 = 1.5. Text has no such art and keeps
    // 0.75.
    EXPECT_EQ(panel->getScale(), 1.5f);
    EXPECT_EQ(screen->addText("Outer", {})->getScale(), 0.75f);

    const ScaledTTFLabel* inner = inside(panel).addText("Inner", {100, 40});
    // Inside the panel, its scale of 1.5 applies as well: 50 x 1.5 = 75 = 100 x 0.75, and 0.5 x
    // 1.5 = 0.75, the scale of the outer text.
    EXPECT_EQ(inner->getPosition(), (Vec2{50, 20}));
    EXPECT_EQ(inner->getScale(), 0.5f);
    EXPECT_EQ(screen->addBackground("Main_loading_bg.png")->getScaledSize().height, 480);
}

TEST_F(HalfSizeArt, AButtonInsideAPanelBelongsToTheScreen) {
    int taps = 0;
    inside(screen->addSprite("Popup_02.png", kDesignCentre)).addButton({"Ok.png"}, {30, 30}, [&] { ++taps; });
    game.tapFrame("Ok.png");
    // The button is a child of the panel, yet the screen's switch must reach it: the second tap
    // does not count.
    screen->setButtonsEnabled(false);
    game.tapFrame("Ok.png");
    EXPECT_EQ(taps, 1);
}

struct TallWindow : BareScreenTest {
    TallWindow() : BareScreenTest({.size = {1024, 768}, .picture = true, .service = tools::kNoService}) {}
};

TEST_F(TallWindow, BarsCoverTheMarginsAndAMaskDarkensOnceAroundItsHole) {
    screen->addChild(make<ColorLayer>(Rgba{255, 255, 255}));
    screen->addChild(make<CCMaskLayer>())->Initialize({400, 300, 200, 100});

    const Image picture = game.picture();
    for (int y = 0; y < 768; ++y) {
        // These columns lie on both sides of the hole's left and right edges and at the window's
        // borders, so a mask piece that is a pixel off, or overlaps another and darkens twice,
        // shows up.
        for (const int x : {0, 399, 400, 599, 600, 1023}) {
            const bool inBar = y < 44 || y >= 724;
            const bool inHole = x >= 400 && x < 600 && y >= 300 && y < 400;
            // Here y counts from the bottom and the picture's rows from the top, hence 767 - y.
            ASSERT_NEAR(picture.getPixel(x, 767 - y).r, inBar ? 0 : inHole ? 255 : 125, 1) << x << ", " << y;
        }
    }
}

using PixelMoves = BareScreenTest;

TEST_F(PixelMoves, AShakeLeavesANodeWhereItsOtherMovesPutIt) {
    Node* node = screen->addChild(make<Node>());
    SoundManager::get()->setVibrateOn(true);
    node->run(CCShake::actionWithDuration(1, {10, 10}, false, 4));
    game.step(2);
    const Vec2 first = node->getPosition();
    EXPECT_NE(first, Vec2{});
    game.step(10);
    EXPECT_EQ(node->getPosition(), first);

    node->moveBy({100, 0});
    game.step(10);
    // Stopping takes the shake's offset away again and leaves just what moveBy added.
    node->stopAllActions();
    EXPECT_NEAR((node->getPosition() - Vec2{100, 0}).length(), 0, 1e-3);

    SoundManager::get()->setVibrateOn(false);
    CCShake::actionWithDuration(2, {10, 10});
    // The one call belongs to the first shake, of 1 second; the one of 2 was made with vibration
    // off.
    EXPECT_THAT(game.java().callsTo("vibrate"), ElementsAre(ElementsAre("1")));
}

TEST_F(PixelMoves, AFollowerStaysPutOnceItsLeaderIsGone) {
    Node* leader = screen->addChild(make<Node>());
    Node* follower = screen->addChild(make<Node>());
    leader->setPosition({50, 20});
    // The reversed move goes right, from x 50 to 150. The leader is gone after 0.6 seconds, so the
    // wait of 1 ends well after that, with the follower still 10 above the leader's last place.
    leader->run(sequence(CCMoveByInPixels::actionWithDuration(0.5f, {-100, 0})->reverse(), delay(0.1f), removeSelf()));
    follower->run(FollowNode::action(leader, 2, 0, 10));
    game.wait(1);
    EXPECT_EQ(follower->getPosition(), (Vec2{150, 30}));
}

}  // namespace
}  // namespace nubbo
