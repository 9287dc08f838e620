/*
 * Tests the scene tree through nodes that write their hooks and their drawing into the fixture's
 * journal. It covers the drawing order, positions, the order in which nodes enter and leave, and
 * the director's changes of scene. Changing the scene and ending both wait for the next step, so
 * tests check the state before and after one. Entries from setting up are taken out of the journal
 * first where a test compares the whole of it.
 */
#include <algorithm>
#include <map>

#include "Engine/StageTest.h"
#include "Scene/FadeTransition.h"
#include "Scene/Layer.h"

namespace engine {
namespace {

/// Writes its life into a journal.
template <class Base>
class Diarist : public Base {
public:
    Diarist(std::vector<std::string>& journal, std::string name) : journal_(journal), name_(std::move(name)) {}

    std::function<void()> whenEntered = [] {};
    std::function<void()> whenLeft = [] {};
    Vec2 drawnAt;

private:
    void onEnter() override {
        journal_.push_back(name_ + " entered");
        whenEntered();
    }
    void onTransitionFinished() override { journal_.push_back(name_ + " finished"); }
    void onExit() override {
        journal_.push_back(name_ + " left");
        whenLeft();
    }
    void draw(Renderer&, const Transform& toWindow) override {
        journal_.push_back(name_);
        // The node's own origin in the window, with the camera included.
        drawnAt = toWindow.apply({});
    }

    std::vector<std::string>& journal_;
    std::string name_;
};

class Nodes : public StageTest {
protected:
    template <class Base = Node>
    Ref<Diarist<Base>> diarist(const std::string& name) {
        return make<Diarist<Base>>(journal, name);
    }
};

TEST_F(Nodes, ChildrenDrawByZThenByAgeWithNegativeZBehindTheParent) {
    Node* parent = scene->addChild(diarist("parent"));
    parent->addChild(diarist("top"), 2);
    Node* old = parent->addChild(diarist("old"));
    parent->addChild(diarist("young"));
    parent->addChild(diarist("behind"), -1);
    parent->addChild(diarist("hidden"))->setVisible(false);
    takeJournal();

    director.draw();
    EXPECT_EQ(takeJournal(), (Journal{"behind", "parent", "old", "young", "top"}));

    // A changed z puts the node last among its equals: old now comes after top, although both have
    // 2.
    old->setZOrder(2);
    director.draw();
    EXPECT_EQ(takeJournal(), (Journal{"behind", "parent", "young", "top", "old"}));
}

// Touches are given out in this order, so it must agree with the drawing for any two nodes, however far apart.
TEST_F(Nodes, AnyTwoNodesOfATreeTellWhichIsDrawnOverTheOther) {
    std::map<std::string, Node*> nodes;
    const auto add = [&](const std::string& parent, const std::string& name, int z) {
        // A parent has to be added before its children, because at() throws for an unknown name.
        nodes[name] = (parent.empty() ? static_cast<Node*>(scene) : nodes.at(parent))->addChild(diarist(name), z);
    };
    add("", "root", 0);
    add("root", "back", -1);
    add("back", "back's front", 3);
    add("back", "back's back", -2);
    add("root", "front", 5);
    add("front", "front's child", 0);
    add("root", "older", 0);
    add("older", "older's child", 1);
    add("older", "older's back", -5);
    add("older's back", "its back", -1);
    add("root", "younger", 0);
    add("younger", "younger's back", -1);
    // Now the newest of its z.
    nodes.at("older")->setZOrder(0);
    takeJournal();
    director.draw();
    const Journal drawn = takeJournal();
    // Guards the search below: a name that was never drawn would get the position past the end.
    ASSERT_EQ(drawn.size(), nodes.size());

    const auto place = [&](const std::string& name) { return std::ranges::find(drawn, name) - drawn.begin(); };
    for (const auto& [name, node] : nodes) {
        for (const auto& [otherName, other] : nodes) {
            // Z counts among siblings alone. So "older's back" with -5 is still drawn over "root",
            // because the whole branch of "older" comes after it. A node compared with itself
            // gives false on both sides.
            EXPECT_EQ(isDrawnOver(*node, *other), place(name) > place(otherName)) << name << " over " << otherName;
        }
        EXPECT_TRUE(isDrawnOver(*node, *scene)) << name;
    }
    const auto loose = make<Node>();
    // Nodes that share no tree have no order, so the answer is no both ways.
    EXPECT_FALSE(isDrawnOver(*loose, *nodes.at("root")) || isDrawnOver(*nodes.at("root"), *loose));
}

TEST_F(Nodes, ChildrenStandOnTheParentsCornerAndACameraMovesOnlyTheDrawing) {
    Layer* layer = scene->addChild(make<Layer>());
    Node* body = layer->addChild(make<Node>());
    body->setContentSize({100, 50});
    body->setAnchor({0.5f, 0.5f});
    body->setPosition({300, 200});
    body->setScale(2);
    auto* hat = body->addChild(diarist("hat"));
    hat->setPosition({10, 10});
    layer->setCamera({0, 100});

    director.draw();

    // The size 100 by 50 doubles to 200 by 100 around (300, 200), which puts the corner at (200,
    // 150). The hat's (10, 10) doubles too and gives (220, 170). The camera then lowers the
    // drawing by 100, to y 70, while localToWindow leaves it out.
    EXPECT_EQ(body->getBoundingBox(), (Rect{200, 150, 200, 100}));
    EXPECT_EQ(hat->localToWindow({}), (Vec2{220, 170}));
    EXPECT_EQ(hat->drawnAt, (Vec2{220, 70}));
}

TEST_F(Nodes, ANodeAddedWhileItsSceneEntersGetsEachHookOnce) {
    const auto next = diarist<Scene>("scene");
    // Captured by reference: a copy of the owning pointer inside the scene's own callback would
    // keep the scene alive for good.
    next->whenEntered = [&] {
        EXPECT_EQ(director.getRunningScene(), next.get());
        next->addChild(diarist("late"));
    };
    next->addChild(diarist("early"));
    director.replaceScene(next);
    EXPECT_EQ(director.getRunningScene(), scene);

    step();

    // Children enter before their scene. The late one gets both hooks ahead of "early finished",
    // and the scene's own round of finished does not tell it again.
    EXPECT_EQ(takeJournal(), (Journal{"early entered", "scene entered", "late entered", "late finished",
                                      "early finished", "scene finished"}));
}

TEST_F(Nodes, ALeavingHookMayRemoveItsNodeAndItsSiblingsWhichLiveToTheFramesEnd) {
    Node* parent = addNode();
    auto* first = parent->addChild(diarist("first"));
    const Weak<Node> second = parent->addChild(diarist("second"));
    // Runs while first is itself being removed, so the parent's list of children changes in the
    // middle of a removal. Each node must still leave just once.
    first->whenLeft = [&] { parent->removeAllChildren(); };
    takeJournal();

    first->removeFromParent();

    EXPECT_EQ(takeJournal(), (Journal{"first left", "second left"}));
    EXPECT_TRUE(parent->getChildren().empty());
    // A removed node lives until the frame ends, so code still running on it does not lose it.
    EXPECT_TRUE(second);
    step();
    EXPECT_FALSE(second);
}

TEST_F(Nodes, AFadeShowsTheOldSceneThenTheNewAndHandsOverWhatWasAddedToIt) {
    director.replaceScene(diarist<Scene>("old"));
    step();
    takeJournal();
    const auto next = diarist<Scene>("new");
    // The inner fade must add no time of its own: the 60 frames stepped below are the one second
    // of a single fade.
    director.replaceScene(make<FadeTransition>(1.0f, make<FadeTransition>(1.0f, next)));

    step(20);
    director.draw();
    // During the fade the running scene is the transition, so the alert lands there and has to
    // move to the new scene at the end.
    const Node* alert = director.getRunningScene()->addChild(make<Node>());
    step(20);
    director.draw();
    EXPECT_TRUE(director.isInTransition());
    step(20);

    // The old scene has left before it is drawn at frame 20. The new one is drawn at frame 40,
    // past the middle of the fade.
    EXPECT_EQ(takeJournal(), (Journal{"old left", "new entered", "old", "new", "new finished"}));
    EXPECT_EQ(director.getRunningScene(), next.get());
    EXPECT_EQ(alert->getParent(), next.get());
}

TEST_F(Nodes, AnEndWaitsForTheNextFrameAndFreesScenesBeforeTheManagers) {
    const Weak<Node> child = scene->addChild(diarist("child"));
    takeJournal();

    // The callback sees whether the child still lives. It must be gone by then, so that nodes are
    // destroyed while the managers still exist.
    director.end([&] { journal.emplace_back(child ? "too early" : "managers"); });
    EXPECT_TRUE(director.isRunning());
    step();

    EXPECT_EQ(takeJournal(), (Journal{"child left", "managers"}));
    EXPECT_FALSE(director.isRunning());
}

}  // namespace
}  // namespace engine
