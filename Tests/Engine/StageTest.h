/*
 * Gives the engine tests a started director, a scene to fill and a journal to compare. Setting up
 * and tearing down start and stop the one shared director around each test.
 */
#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "Actions/Actions.h"
#include "Scene/Director.h"

namespace engine {

/// A running director that shows an empty scene, and a journal for what happens on it.
class StageTest : public testing::Test {
protected:
    using Journal = std::vector<std::string>;

    void SetUp() override {
        director.start({960, 640});
        const auto first = make<Scene>();
        scene = first.get();
        director.replaceScene(first);
        // A new scene takes over at the next frame; without this step, the tests would begin with
        // their scene not yet running.
        director.step();
    }

    void TearDown() override { director.shutDown(); }

    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) director.step();
    }

    Node* addNode() { return scene->addChild(make<Node>()); }

    Ref<Action> note(const std::string& entry) {
        // The action points back to the fixture, so it must not run after the test is over.
        return call([this, entry] { journal.push_back(entry); });
    }

    Journal takeJournal() { return std::exchange(journal, {}); }

    Director& director = Director::get();
    Scene* scene = nullptr;
    Journal journal;
};

}  // namespace engine
