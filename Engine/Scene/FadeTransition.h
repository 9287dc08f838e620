#pragma once

#include "Scene/Scene.h"

namespace engine {

/// Fades the running scene out to black and the next one in; meanwhile it is the running scene, and no touch begins.
/// As the fade begins, the old scene leaves the stage and stands still, and the next one enters; its transition
/// finishes as the fade ends. Whatever was added to the fade itself then moves on to the next scene.
class FadeTransition : public Scene {
public:
    /// `next` may be a fade itself, in which case there is still only one.
    FadeTransition(float seconds, Ref<Scene> next);

    Scene* getNextScene() const { return next_.get(); }

protected:
    void draw(Renderer& renderer, const Transform& toWindow) override;

private:
    friend class Director;

    float getProgress() const;
    bool isFinished() const { return elapsed_ + kTimeTolerance >= duration_; }

    float duration_;
    float elapsed_ = 0;
    Ref<Scene> previous_;
    Ref<Scene> next_;
};

}  // namespace engine
