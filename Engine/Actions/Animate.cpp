/*
 * Plays frame animations on a sprite, working out the frame from the part of the duration that has
 * passed. The public functions turn a missing or empty animation into a delay of zero, so Animate
 * can count on having a frame.
 */
#include <algorithm>

#include "Actions/Actions.h"
#include "Graphics/AnimationCache.h"
#include "Scene/Sprite.h"

namespace engine {
namespace {

class Animate : public Action {
public:
    Animate(Ref<Animation> animation, AfterAnimation after)
        : Action(animation->getDuration()), animation_(std::move(animation)), after_(after) {}

    // Sets the frame on every update, not only when it changes, so that of several animations the last one shows.
    void update(float t) override {
        if (!sprite_) return;
        if (t >= 1 && after_ == AfterAnimation::RestoreEarlierFrame) return sprite_->setFrame(earlierFrame_.get());

        const int last = static_cast<int>(animation_->frames.size()) - 1;
        // With a delay of 0.1 and a duration of 0.4, t = 0.5 gives 0.2001 / 0.1, so frame 2. The
        // tolerance keeps a sum just short of 0.2 from showing frame 1 again.
        const int index = t >= 1 ? last : static_cast<int>((t * getDuration() + kTimeTolerance) / animation_->delay);
        sprite_->setFrame(animation_->frames[std::clamp(index, 0, last)].get());
    }

private:
    void onStart() override {
        // On a node that is not a sprite the action shows nothing but still takes its full time.
        sprite_ = dynamic_cast<Sprite*>(getTarget());
        if (!sprite_) return;
        // Has to be read before the first frame is set, or RestoreEarlierFrame would restore the
        // animation's own frame.
        earlierFrame_ = sprite_->getFrame();
        sprite_->setFrame(animation_->frames.front().get());
    }

    Ref<Animation> animation_;
    AfterAnimation after_;
    Sprite* sprite_ = nullptr;
    Ref<SpriteFrame> earlierFrame_;
};

}  // namespace

Ref<Action> animate(Ref<Animation> animation, AfterAnimation after) {
    if (!animation || animation->frames.empty()) return delay(0);
    return make<Animate>(std::move(animation), after);
}

Ref<Action> animate(std::string_view name, AfterAnimation after) {
    return animate(AnimationCache::get().find(name), after);
}

Ref<Action> animateForever(Ref<Animation> animation) {
    // If the animation is missing, this repeats delay(0), which RepeatForever runs once a frame.
    return repeatForever(animate(std::move(animation)));
}

Ref<Action> animateForever(std::string_view name) {
    return repeatForever(animate(name));
}

}  // namespace engine
