/*
 * Tests how the director's input hands touches and the back key to layers and menus. Listeners and
 * menu buttons write into the fixture's journal, and a test compares that journal with the order
 * it expects. Touches are queued and then delivered by stepping a frame, so their effects can be
 * read as soon as the helper returns. Cancelling the touches behind a window acts at once, without
 * a step.
 */
#include "Engine/StageTest.h"
#include "Input/Menu.h"

namespace engine {
namespace {

// Tells the two kinds of delivery apart. A targeted touch writes the name when it begins and runs
// whenEnded when it ends; untargeted touches write the name and, when cancelled, the id of the
// first finger. A cancelled targeted touch writes nothing here, so a test notices it by the
// missing end.
class Listener : public Layer {
public:
    Listener(std::vector<std::string>& journal, std::string name) : journal_(journal), name_(std::move(name)) {}

    std::function<void()> whenEnded = [] {};

private:
    bool onTouchBegan(const Touch&) override {
        journal_.push_back(name_);
        return true;
    }
    void onTouchEnded(const Touch&) override { whenEnded(); }
    void onTouchesBegan(Touches) override { journal_.push_back(name_); }
    void onTouchesCancelled(Touches touches) override { journal_.push_back("lost " + std::to_string(touches[0].id)); }
    void onBackKey() override { journal_.push_back(name_ + " back"); }

    // The journal must outlive the listener. Taking the journal empties the same object, so this
    // reference stays valid between checks.
    std::vector<std::string>& journal_;
    std::string name_;
};

class Touching : public StageTest {
protected:
    static constexpr Vec2 kButton{100, 100};
    static constexpr Vec2 kElsewhere{500, 500};

    Listener* addTargeted(const std::string& name, int priority, Swallow swallow) {
        Listener* listener = scene->addChild(make<Listener>(journal, name));
        listener->enableTargetedTouches(priority, swallow);
        return listener;
    }

    void addWorld() { scene->addChild(make<Listener>(journal, "world"))->setTouchEnabled(true); }

    static Ref<MenuItem> makeItem(MenuItem::Callback callback = {}) {
        const auto item = make<MenuItem>(std::move(callback));
        item->setContentSize({40, 40});
        return item;
    }

    Menu* addMenu(Ref<MenuItem> item = nullptr) {
        // Without an item of its own, a test gets a button that writes "button" when it is tapped.
        if (!item) item = makeItem([this](MenuItem*) { journal.emplace_back("button"); });
        Menu* menu = scene->addChild(make<Menu>());
        menu->addChild(item);
        menu->setPosition(kButton);
        return menu;
    }

    void touch(TouchPhase phase, Vec2 where, int id = 0, bool fromKey = false) {
        director.getInput().queueTouch(phase, {id, where, fromKey});
        step();
    }

    // Takes two frames, one for each phase, and returns what both wrote together with anything
    // left in the journal before.
    Journal tap(Vec2 where, bool fromKey = false) {
        touch(TouchPhase::Began, where, 0, fromKey);
        touch(TouchPhase::Ended, where, 0, fromKey);
        return takeJournal();
    }
};

TEST_F(Touching, GoesByPriorityThenToTheNewestAndStopsWhereItIsSwallowed) {
    addWorld();
    addTargeted("late", 10, Swallow::No);
    addTargeted("older", 1, Swallow::No);
    addTargeted("newer", 1, Swallow::No);
    // A lower number goes first, and among equals the one added last: newer and older share 1,
    // late has 10, and the untargeted world follows them.
    EXPECT_EQ(tap(kElsewhere), (Journal{"newer", "older", "late", "world"}));

    Listener* popup = addTargeted("popup", 5, Swallow::Yes);
    // The popup's 5 lies between 1 and 10, so swallowing there keeps the touch from late and world
    // but not from the two ahead of it.
    EXPECT_EQ(tap(kElsewhere), (Journal{"newer", "older", "popup"}));

    popup->removeFromParent();
    EXPECT_EQ(tap(kElsewhere).back(), "world");
}

TEST_F(Touching, AHandlerPutBehindAnEqualGoesRightAfterItAndKeepsItsTouch) {
    addTargeted("first", 0, Swallow::No);
    Listener* older = addTargeted("older", 1, Swallow::No);
    Listener* middle = addTargeted("middle", 1, Swallow::No);
    Listener* newer = addTargeted("newer", 1, Swallow::No);
    Listener* late = addTargeted("late", 2, Swallow::No);
    int ends = 0;
    newer->whenEnded = [&] { ++ends; };
    touch(TouchPhase::Began, kElsewhere);
    // Priority 1 starts out as newer, middle, older; this turns it into middle, older, newer.
    director.getInput().putBehind(newer, older);
    // Already after it, and of another priority: neither moves.
    director.getInput().putBehind(newer, middle);
    director.getInput().putBehind(middle, late);
    touch(TouchPhase::Ended, kElsewhere);
    // The move came between the beginning and the end of the touch, and the handler still gets its
    // end, once.
    EXPECT_EQ(ends, 1);
    takeJournal();
    EXPECT_EQ(tap(kElsewhere), (Journal{"first", "middle", "older", "newer", "late"}));
}

TEST_F(Touching, AWindowThatComesUpCancelsOnlyTheTouchesOfThoseBehindIt) {
    addWorld();
    Listener* ahead = addTargeted("ahead", 0, Swallow::No);
    Listener* window = addTargeted("window", 1, Swallow::No);
    Listener* behind = addTargeted("behind", 2, Swallow::No);
    int endsAhead = 0;
    int endsBehind = 0;
    ahead->whenEnded = [&] { ++endsAhead; };
    behind->whenEnded = [&] { ++endsBehind; };
    touch(TouchPhase::Began, kElsewhere, 4);
    takeJournal();

    director.getInput().cancelTouchesBehind(window);
    // The world writes this entry. The targeted listener behind loses its touch silently, which
    // its count of zero ends shows below.
    EXPECT_EQ(takeJournal(), Journal{"lost 4"});
    touch(TouchPhase::Ended, kElsewhere, 4);
    EXPECT_EQ(endsAhead, 1);
    EXPECT_EQ(endsBehind, 0);
}

TEST_F(Touching, AMenuTakesOnlyAFingerOnAnItemThatCanBePressed) {
    addWorld();
    Menu* menu = addMenu();
    // The world stays silent because the menu swallows a touch that it takes.
    EXPECT_EQ(tap(kButton), Journal{"button"});
    EXPECT_EQ(tap(kElsewhere), Journal{"world"});
    // The flag marks the touch as coming from a key; the menu lets it pass even though it lies on
    // the button.
    EXPECT_EQ(tap(kButton, true), Journal{"world"});

    menu->setVisible(false);
    EXPECT_EQ(tap(kButton), Journal{"world"});
    menu->setVisible(true);
    menu->getItem()->setEnabled(false);
    EXPECT_EQ(tap(kButton), Journal{"world"});
}

TEST_F(Touching, APressEndsWithoutEffectWhenItSlidesOffOrTheMenuIsSwitchedOff) {
    Menu* menu = addMenu();
    touch(TouchPhase::Began, kButton);
    touch(TouchPhase::Moved, kElsewhere);
    touch(TouchPhase::Ended, kElsewhere);

    touch(TouchPhase::Began, kButton);
    EXPECT_TRUE(menu->getItem()->isSelected());
    // Switching off drops the press at once, and switching on again does not bring it back, so the
    // end that follows has nothing to complete.
    menu->setTouchEnabled(false);
    menu->setTouchEnabled(true);
    EXPECT_FALSE(menu->getItem()->isSelected());
    touch(TouchPhase::Ended, kButton);

    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(tap(kButton), Journal{"button"});
}

TEST_F(Touching, AButtonRemovedWhileItsTouchEndsStillReportsTheTap) {
    Menu* menu = addMenu();
    // One below the menu's priority puts the list ahead, so the menu has already been removed when
    // the same end gets to the button.
    addTargeted("list", kMenuTouchPriority - 1, Swallow::No)->whenEnded = [&] { menu->removeFromParent(); };

    EXPECT_EQ(tap(kButton), (Journal{"list", "button"}));
}

TEST_F(Touching, AToggleAdvancesBeforeItsCallback) {
    addMenu(make<MenuItemToggle>(std::vector{makeItem(), makeItem()}, [&](MenuItem* sender) {
        journal.push_back(std::to_string(dynamic_cast<MenuItemToggle&>(*sender).getSelectedIndex()));
    }));

    // The toggle starts at index 0 of two. Its callback already sees 1 on the first tap, and the
    // second tap wraps round to 0.
    EXPECT_EQ(tap(kButton), Journal{"1"});
    EXPECT_EQ(tap(kButton), Journal{"0"});
}

TEST_F(Touching, CancellingAllEndsEachTouchThatIsDownOnce) {
    addWorld();
    touch(TouchPhase::Began, kButton, 3);
    touch(TouchPhase::Began, kElsewhere, 4);
    touch(TouchPhase::Ended, kButton, 3);
    takeJournal();

    director.getInput().queueCancelAll();
    // Both cancellations are handled in this one frame. Finger 3 is already up and is not
    // reported; finger 4 is reported once although it is cancelled twice.
    touch(TouchPhase::Cancelled, kElsewhere, 4);

    EXPECT_EQ(journal, Journal{"lost 4"});
}

TEST_F(Touching, TheBackKeyReachesOnlyLayersOnStage) {
    Listener* gone = scene->addChild(make<Listener>(journal, "gone"));
    gone->setBackKeyEnabled(true);
    const auto present = make<Listener>(journal, "present");
    // Enabled before the layer is on the stage; the setting has to take effect when the layer is
    // added.
    present->setBackKeyEnabled(true);
    scene->addChild(present);
    gone->removeFromParent();

    director.getInput().queueBackKey();
    step();

    EXPECT_EQ(journal, Journal{"present back"});
}

}  // namespace
}  // namespace engine
