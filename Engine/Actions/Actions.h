// The stock actions, as in: node->run(sequence(animate("ANIM_THROW"), call([this] { release(); }), delay(0.5f)));
// An action runs on one node at a time.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "Actions/Action.h"
#include "Core/Geometry.h"

namespace engine {

struct Animation;

// Putting actions together.

/// One after another. A frame that skips over steps still completes each of them.
Ref<Action> sequence(std::vector<Ref<Action>> steps);
template <class... More>
Ref<Action> sequence(Ref<Action> first, Ref<Action> second, More... more) {
    return sequence(std::vector<Ref<Action>>{std::move(first), std::move(second), std::move(more)...});
}

/// All at once, for as long as the longest takes.
Ref<Action> together(std::vector<Ref<Action>> actions);
template <class... More>
Ref<Action> together(Ref<Action> first, Ref<Action> second, More... more) {
    return together(std::vector<Ref<Action>>{std::move(first), std::move(second), std::move(more)...});
}

Ref<Action> repeat(Ref<Action> action, int times);
/// May be the last step of a sequence, but no other part of one.
Ref<Action> repeatForever(Ref<Action> action);

// Moments.

Ref<Action> call(std::function<void()> callback);
Ref<Action> delay(float seconds);
Ref<Action> hide();
Ref<Action> removeSelf();

// Changes over time.

Ref<Action> moveBy(float seconds, Vec2 offset);
/// Multiplies the scale.
Ref<Action> scaleBy(float seconds, float factor);
Ref<Action> scaleBy(float seconds, Vec2 factors);
/// From 0, whatever the opacity was.
Ref<Action> fadeIn(float seconds);
/// From 255, whatever the opacity was.
Ref<Action> fadeOut(float seconds);
Ref<Action> tintBy(float seconds, int red, int green, int blue);
/// Ends visible.
Ref<Action> blink(float seconds, int blinks);

// Easing.

Ref<Action> easeIn(Ref<Action> action, float rate);
/// Draws back before it goes.
Ref<Action> easeBackIn(Ref<Action> action);
/// Overshoots and settles.
Ref<Action> easeBackOut(Ref<Action> action);

// Frame animations, for sprites. The first frame shows as soon as the action starts. A name is looked up in the
// animation cache; one that is missing is reported and takes no time.

enum class AfterAnimation { HoldLastFrame, RestoreEarlierFrame };
Ref<Action> animate(Ref<Animation> animation, AfterAnimation after = AfterAnimation::HoldLastFrame);
Ref<Action> animate(std::string_view name, AfterAnimation after = AfterAnimation::HoldLastFrame);
Ref<Action> animateForever(Ref<Animation> animation);
Ref<Action> animateForever(std::string_view name);

}  // namespace engine
