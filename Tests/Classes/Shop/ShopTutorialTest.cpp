/*
 * Plays the shop's tutorial the way a player would, by reading the screen and tapping it, and
 * checks that it can be finished, interrupted and cut short without trapping the player. A step is
 * recognised by the message on screen, follow() walks from step to step until its moves run out,
 * and expectFreedom() then proves that the rest of the shop answers again. The step numbers tie
 * messages, holes and expected lists together, so a change to one has to reach the others.
 */
#include "App/GameManager.h"
#include "Classes/Shop/ShopTest.h"
#include "Core/Format.h"
#include "Shop/ShopScene.h"

namespace nubbo {
namespace {

// The first entry of kHoles belongs to this step, so a step's hole is kHoles[step - kFirstStep]:
// step 5 uses entry 3, {585, 450}.
constexpr int kFirstStep = 2;
/// The middle of each step's hole.
constexpr Vec2 kHoles[] = {{465, 421}, {371, 193}, {813, 574}, {585, 450}, {764, 494}, {167, 308}, {346, 352}};

class ShopTutorial : public ShopTest {
protected:
    // The terms become the last members of the JSON object, so they need at least one member and
    // no trailing comma.
    static std::string gift(const char* terms) {
        return format(R"({"name": "Gift", "shopID": 1250, "itemID": 121, "count": 1, %s})", terms);
    }

    /// 0 when none shows.
    int getStep() const {
        for (int step = kFirstStep; step < kFirstStep + std::ssize(kHoles); ++step) {
            if (shows(systemMessage(format("MessageShopTutorial%d", step)))) return step;
        }
        return 0;
    }

    /// Does as told, and reads every alert, until nothing more is asked. Gives the steps that showed.
    std::vector<int> follow() {
        std::vector<int> steps;
        // The fixed number of moves keeps a tutorial that never ends from hanging the test; its
        // step would be recorded again and again, and the comparison would fail. An alert is
        // handled before a step is looked for, so a step that shows together with an alert is not
        // recorded in that move.
        for (int move = 0; move < 20; ++move) {
            game->wait(0.2);
            if (countFrames("Popup_02.png") > 0) {
                game->tapFrame("Ok.png");
            } else if (const int step = getStep()) {
                steps.push_back(step);
                click(kHoles[step - kFirstStep]);
            } else if (countFrames("Cancel.png") > 0) {
                game->tapFrame("Cancel.png");
            }
        }
        return steps;
    }

    void expectFreedom() {
        EXPECT_FALSE(GameManager::isShopTutorialIng);
        EXPECT_TRUE(shop::progress().getShopTutorialDone());
        if (countFrames("Inventory_on.png") > 0) game->tapFrame("Back.png");
        tap(kCandyTab);
        EXPECT_EQ(countFrames("Store_tab_candy_push.png"), 1);
    }

    const std::vector<int> kAllSteps{2, 3, 4, 5, 6, 7, 8};
};

TEST_F(ShopTutorial, APlayerWithNoCoinsAndNoCandyCompletesItAndItStaysDone) {
    launchShipped();
    shop::inventory().setCoin(0);
    showShop();
    const Belongings before = belongings();
    EXPECT_EQ(follow(), kAllSteps);
    // Coins and candy are missing from the expected changes, which proves that neither was
    // touched.
    EXPECT_EQ(changesSince(before), (Belongings{{"item 121", 2}}));
    expectFreedom();

    killAndReturn();
    EXPECT_EQ(getStep(), 0);
    EXPECT_NE(shop::inventory().getEquipSlotItem(0), nullptr);
}

TEST_F(ShopTutorial, OnlyTheControlUnderTheHoleAnswers) {
    launch({.size = {800, 480}}, gift(R"("buyType": 20)"));
    ShopScene::setShopEnterTab(SHOP_TAB_UPGRADE);
    showShop();
    EXPECT_EQ(std::ranges::count(game->texts(), "Gift"), 2);

    const Vec2 controls[] = {kSkinTab, {906, 573}, {813, 574}, {465, 330}, {589, 188}, slot(1), cell(0),
                             cell(1),  {231, 418}, {909, 245}, {764, 404}, {346, 262}, slot(0)};
    for (const int step : kAllSteps) {
        const Vec2 hole = kHoles[step - kFirstStep];
        // Taken anew for each step, so that the comparison after the stray input shows whether
        // anything on screen reacted.
        const auto screen = std::pair(game->frames(), game->texts());
        for (const Vec2 control : controls) {
            // Step 2 points at a wide row and the others at a square button. A control inside the
            // target is left out, since clicking it would rightly move the tutorial on: {465, 330}
            // lies below the row around {465, 421}, which starts at 375.5, and is clicked.
            const Size target = step == kFirstStep ? Size{851, 91} : Size{125, 125};
            if (!Rect::around(hole, target).contains(control)) click(control);
        }
        game->back();
        drag(hole, cell(11));
        ASSERT_EQ(getStep(), step);
        ASSERT_EQ(std::pair(game->frames(), game->texts()), screen) << "step " << step;

        click(hole);
        if (step == 3) confirmMessage("MessageBuyOk");
    }
    confirmMessage("MessageShopTutorial9");
    expectFreedom();
}

TEST_F(ShopTutorial, AnInterruptedOneStartsAgain) {
    launchShipped();
    showShop();
    // These taps answer steps 2 and 3, yet after the relaunch the full list is expected, beginning
    // at 2 and not at 4.
    tap(kHoles[0]);
    tap(kHoles[1]);
    game->relaunch();
    showShop();
    EXPECT_EQ(follow(), kAllSteps);
}

TEST_F(ShopTutorial, ItEndsWhateverIsWrongWithItsItemOrTheBag) {
    struct Case {
        const char* what;
        std::string row;
        std::vector<int> steps;
        std::function<void()> mishap = [] {};
    };
    const auto keepOnlySkins = [] { fillBag(std::vector(PAGE_SLOT_COUNT, std::pair{kCandySkin, -1})); };
    // Adds full stacks until the inventory refuses one, which leaves no room for anything taken
    // off.
    const auto stuffBag = [] {
        while (shop::inventory().storeNewItemInInven(ITEM_CLOUD, STACK_LIMIT_INVEN, false)) continue;
    };
    // The steps tell how far each case gets. A row that cannot be offered shows none, a price or a
    // dead service stops nothing, and a full bag ends the tutorial at the step where room is
    // needed.
    const Case cases[] = {
        {"missing", "", {}},
        {"without a currency", gift(R"("buyType": -1)"), {}},
        {"locked", gift(R"("buyType": 20, "lockType": 0, "lockValue": 9)"), {}},
        {"too dear", gift(R"("buyType": 20, "buyPrice": 50)"), kAllSteps},
        {"no service", gift(R"("buyType": 21, "buyPrice": 5)"), kAllSteps, [this] { stopService(); }},
        {"a bag of skins", gift(R"("buyType": 20)"), {2, 3, 4}, keepOnlySkins},
        {"no room to unequip", gift(R"("buyType": 20)"), {2, 3, 4, 5, 6}, stuffBag},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        launch({}, test.row);
        showShop();
        // Runs once the shop is open, so the trouble begins after the shop has had its chance to
        // start the tutorial.
        test.mishap();
        EXPECT_EQ(follow(), test.steps);
        expectFreedom();
    }
}

}  // namespace
}  // namespace nubbo
