/*
 * Checks the timing of actions and their behaviour when callbacks interfere with them. The tests
 * run actions on nodes, move the stage on with step(), sixty frames to the second, and then read
 * the node or the journal, in which note() leaves its word. Many durations are shorter than a
 * frame on purpose, so that several steps fall into one.
 */
#include "Engine/StageTest.h"
#include "Graphics/Animation.h"
#include "Scene/Sprite.h"

namespace engine {
namespace {

using Actions = StageTest;

/// Frames that are told apart by their widths.
Ref<Animation> animationOfWidths(std::initializer_list<float> widths) {
    const auto animation = make<Animation>();
    // Three frames of the stage for each picture, which the step counts in the animation test rely
    // on.
    animation->delay = 0.05f;
    for (const float width : widths) animation->frames.emplace_back(make<SpriteFrame>())->size = {width, 1};
    return animation;
}

TEST_F(Actions, ASequenceCompletesEveryStepThatAFrameSkips) {
    Node* node = addNode();
    // The whole sequence lasts 0.007 seconds, less than one frame. Every step must still have its
    // full effect: x moves by 5 twice, y by 7, and the scale doubles three times to 8.
    node->run(sequence(moveBy(0.001f, {5, 0}), note("a"), repeat(scaleBy(0.001f, 2), 3), note("b"),
                       together(moveBy(0.001f, {0, 7}), fadeOut(0.002f)), easeBackOut(moveBy(0.001f, {5, 0}))));

    step();

    EXPECT_EQ(journal, (Journal{"a", "b"}));
    EXPECT_EQ(node->getPosition(), (Vec2{10, 7}));
    EXPECT_EQ(node->getScale(), 8);
    EXPECT_EQ(node->getOpacity(), 0);
    EXPECT_FALSE(node->hasActions());
}

TEST_F(Actions, StartWithTheValuesTheNodeHasWhenItEnters) {
    const auto node = make<Node>();
    // The ten steps before the node is on the stage must not use up any of the action. It then
    // starts from 100, not 0, and covers half of its 60 in 30 frames.
    node->run(moveBy(1, {60, 0}));
    step(10);
    node->setX(100);
    scene->addChild(node);

    step(30);

    EXPECT_NEAR(node->getX(), 130, 1e-3);
}

TEST_F(Actions, CallbacksSideBySideAllRunAfterTheFirstRemovesTheNodeButLaterStepsDoNot) {
    Node* parent = addNode();
    Node* node = parent->addChild(make<Node>());
    // The note beside the removal takes no time and still runs with it. The one behind the delay,
    // the node's other action and the sibling's must not run, as the whole parent is gone.
    node->run(sequence(call([&] { parent->removeFromParent(); }), note("beside"), delay(0.001f), note("later")));
    node->run(note("other action"));
    parent->addChild(make<Node>())->run(note("sibling"));

    step(5);

    EXPECT_EQ(journal, (Journal{"beside"}));
}

TEST_F(Actions, OneThatReplacesItselfInItsLastUpdateSkipsItsCallback) {
    struct Bump : Action {
        Bump(Ref<Action> replacement) : Action(0.01f), replacement(std::move(replacement)) {}
        void update(float) override {
            // Stops the sequence that this very update belongs to, so the action must outlive the
            // call and the sequence must not go on to its callback.
            getTarget()->stopActionByTag(7);
            getTarget()->run(replacement, 7);
        }
        Ref<Action> replacement;
    };
    addNode()->run(sequence(make<Bump>(note("replacement")), note("callback")), 7);

    step();
    EXPECT_TRUE(journal.empty());
    step(5);
    EXPECT_EQ(journal, (Journal{"replacement"}));
}

TEST_F(Actions, APauseHoldsNewActionsTooUntilTheLastOneIsStopped) {
    Node* node = addNode();
    // A pause on a node without actions holds nothing, so the note after it runs. The second pause
    // has a delay to hold, and catches the later note as well.
    node->pause();
    node->run(note("nothing to pause"));
    step();

    node->run(delay(1));
    node->pause();
    node->run(note("held"));
    step();

    node->stopAllActions();
    node->run(note("free again"));
    step();

    EXPECT_EQ(journal, (Journal{"nothing to pause", "free again"}));
}

TEST_F(Actions, AnEndlessRepeatKeepsTimeAfterItsIntroAndCanStopItself) {
    Node* node = addNode();
    const auto count = [&] {
        journal.emplace_back("round");
        if (journal.size() == 41) node->stopAllActions();
    };
    // A round takes one and a half frames. In the 59 frames after the intro and the delay 39
    // rounds fit, which with the intro makes 40 entries; if the rest of a frame were lost, each
    // round would take two frames and only 29 would fit.
    node->run(sequence(note("intro"), delay(1), repeatForever(sequence(delay(0.025f), call(count)))));

    step(119);
    EXPECT_EQ(journal.size(), 40);
    step(60);
    EXPECT_EQ(journal.size(), 41);
}

TEST_F(Actions, AnAnimationHoldsOrRestoresAndTheOneStartedLastShows) {
    Sprite* sprite = scene->addChild(make<Sprite>());
    const auto width = [&] { return sprite->getContentSize().width; };

    sprite->run(animate(animationOfWidths({1, 2}), AfterAnimation::RestoreEarlierFrame));
    EXPECT_EQ(width(), 1);
    step(3);
    EXPECT_EQ(width(), 2);
    step(3);
    EXPECT_EQ(width(), 0);

    sprite->run(animateForever(animationOfWidths({3, 4})));
    // Started last, this one covers the endless animation for its nine frames. The endless one
    // keeps running unseen, and on the tenth frame it is at its second picture, of width 4.
    sprite->run(animate(animationOfWidths({5, 5, 6})));
    step(4);
    EXPECT_EQ(width(), 5);
    step(5);
    EXPECT_EQ(width(), 6);
    step();
    EXPECT_EQ(width(), 4);
}

TEST_F(Actions, ABlinkEndsVisibleEvenWhenStoppedInTheDark) {
    Node* node = addNode();
    node->run(sequence(blink(1, 5), note("over")));
    step(2);
    ASSERT_FALSE(node->isVisible());

    // Stops the blink in a dark phase, where it must restore the visibility itself because its end
    // is never reached.
    node->stopAllActions();

    EXPECT_TRUE(node->isVisible());
}

}  // namespace
}  // namespace engine
