/*
 * Drives the game frame by frame and moves scenes on and off the stage. Requests from the game are
 * only noted, and step carries them out before time passes. A fade stands in as the running scene
 * while its next scene is already on stage beneath it, and dropFade hands over to that scene.
 * Scenes that leave are kept until the frame's end.
 */
#include "Scene/Director.h"

#include "Core/Clock.h"
#include "Core/Platform.h"
#include "Graphics/AnimationCache.h"
#include "Graphics/SpriteFrameCache.h"
#include "Graphics/TextureCache.h"
#include "Particles/ParticleSystem.h"
#include "Scene/FadeTransition.h"
#include "Scene/Schedule.h"
#include "Text/Fonts.h"

namespace engine {

Director& Director::get() {
    static Director director;
    return director;
}

void Director::start(Size windowSize) {
    shutDown();
    windowSize_ = windowSize;
    running_ = true;
    paused_ = false;
    frameCount_ = 0;
    ParticleSystem::resetSeeds();
    renderer_.resetState();
}

void Director::step() {
    if (!running_) return;
    // Tested before the scene change, so a scene requested along with end() never enters.
    if (ending_) return shutDown();
    if (nextScene_) changeScene();

    if (!paused_) {
        ++frameCount_;
        if (platform().clock) platform().clock->onFrame();
        if (fade_) advanceFade();
        input_.deliverQueued(!fade_);
        TextureCache::get().deliverFinishedLoads();
        Schedule::advanceAll(kFrameSeconds);
    }
    // Also runs while paused, since replaceScene may still set scenes aside then.
    releaseKeptObjects();
}

void Director::draw() {
    if (!running_) return;
    renderer_.beginFrame(windowSize_);
    if (runningScene_) runningScene_->visit(renderer_, {});
    renderer_.endFrame();
}

void Director::restoreGraphics() {
    TextureCache::get().reloadAll();
    renderer_.resetState();
}

void Director::replaceScene(Ref<Scene> scene) {
    // The latest request wins; an earlier one still waiting never enters.
    keepUntilFrameEnd(std::exchange(nextScene_, std::move(scene)));
}

void Director::end(std::function<void()> afterScenes) {
    ending_ = true;
    if (afterScenes) afterScenes_ = std::move(afterScenes);
}

void Director::shutDown() {
    if (!running_) return;
    if (fade_) runningScene_ = dropFade();
    retire(runningScene_);
    runningScene_ = nextScene_ = nullptr;
    input_.clear();
    // Loads under way hold on to the scenes that asked for them.
    TextureCache::get().shutDown();
    releaseKeptObjects();

    if (afterScenes_) std::exchange(afterScenes_, {})();

    // Frees what afterScenes let go, before the caches are emptied.
    releaseKeptObjects();
    AnimationCache::get().removeAll();
    SpriteFrameCache::get().removeAll();
    purgeFontCaches();
    running_ = ending_ = false;
}

void Director::changeScene() {
    const Ref<Scene> wanted = std::move(nextScene_);
    if (fade_) runningScene_ = dropFade();
    const Ref<Scene> previous = runningScene_;
    // The old scene leaves before the new one enters. The local reference lets a fade go on
    // drawing it.
    retire(previous);

    auto* fade = dynamic_cast<FadeTransition*>(wanted.get());
    runningScene_ = fade ? fade->next_ : wanted;
    runningScene_->enterStage();
    // Without a fade the transition finishes at once; with one, advanceFade does this later.
    if (!fade) return runningScene_->finishTransition();

    fade->previous_ = previous;
    runningScene_ = fade_ = fade;
    fade->enterStage();
}

void Director::advanceFade() {
    fade_->elapsed_ += kFrameSeconds;
    if (!fade_->isFinished()) return;
    runningScene_ = dropFade();
    runningScene_->finishTransition();
}

Ref<Scene> Director::dropFade() {
    FadeTransition* fade = std::exchange(fade_, nullptr);
    // Children given to the fade while it ran move to the next scene with their z order. The loop
    // uses a copy because the list may change meanwhile.
    for (const Ref<Node>& child : fade->copyChildren()) fade->next_->addChild(child, child->getZOrder());
    retire(fade);
    // The fade can still be read here, because retire keeps it until the frame's end.
    return fade->next_;
}

void Director::retire(Ref<Scene> scene) {
    if (!scene) return;
    scene->leaveStage();
    scene->cleanUp();
    keepUntilFrameEnd(std::move(scene));
}

}  // namespace engine
