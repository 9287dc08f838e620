// Actions that change one thing about a node, at once or over time.
#include <algorithm>

#include "Actions/Actions.h"
#include "Scene/Node.h"

namespace engine {
namespace {

// With a duration of 0 the first advance is already the last, so the effect happens once per
// start.
class Instant : public Action {
public:
    explicit Instant(std::function<void(Node&)> effect) : Action(0), effect_(std::move(effect)) {}

    void update(float) override { effect_(*getTarget()); }

private:
    std::function<void(Node&)> effect_;
};

class Delay : public Action {
public:
    using Action::Action;

    void update(float) override {}
};

/// Reads a start value from the node when it starts, and then applies (node, start value, t).
template <class Value, class Apply>
class Tween : public Action {
public:
    using Read = Value (*)(const Node&);

    Tween(float seconds, Read read, Apply apply) : Action(seconds), read_(read), apply_(apply) {}

    // Works from the start value and not from the last one, so rounding does not add up over the
    // frames. Two tweens of the same property do not combine: the one updated last wins.
    void update(float t) override { apply_(*getTarget(), start_, t); }

private:
    // Read at the start and not when the action is made, so a later step of a sequence goes on
    // from where the earlier one left the node.
    void onStart() override { start_ = read_(*getTarget()); }

    Read read_;
    Apply apply_;
    Value start_{};
};

// Lets the compiler deduce Value from the reader and Apply from the lambda, whose type cannot be
// written out.
template <class Value, class Apply>
Ref<Action> tween(float seconds, Value (*read)(const Node&), Apply apply) {
    return make<Tween<Value, Apply>>(seconds, read, apply);
}

class Blink : public Action {
public:
    Blink(float seconds, int blinks) : Action(seconds), blinks_(static_cast<float>(blinks)) {}

    // Each blink is a hidden half and then a visible one. With 2 blinks, t = 0.1 gives 0.2,
    // hidden, and t = 0.3 gives 0.6, visible.
    void update(float t) override { getTarget()->setVisible(std::fmod(t * blinks_, 1.0f) > 0.5f); }

private:
    // Needed at the normal end too: at t = 1 the remainder is 0, which hides the node.
    void onStop() override { getTarget()->setVisible(true); }

    float blinks_;
};

/// Exact at both ends.
Vec2 mix(Vec2 from, Vec2 to, float t) {
    return {std::lerp(from.x, to.x, t), std::lerp(from.y, to.y, t)};
}

std::uint8_t toChannel(float value) {
    // The clamp comes before the cast because easing and tints can leave the range: 280 becomes
    // 255 instead of wrapping. Halves round up, so 127.5 becomes 128.
    return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 255.0f)));
}

Vec2 readPosition(const Node& node) {
    return node.getPosition();
}
Vec2 readScale(const Node& node) {
    return {node.getScaleX(), node.getScaleY()};
}
float readOpacity(const Node& node) {
    return node.getOpacity();
}
Color readColor(const Node& node) {
    return node.getColor();
}

void writeScale(Node& node, Vec2 scale) {
    node.setScaleX(scale.x);
    node.setScaleY(scale.y);
}

}  // namespace

Ref<Action> call(std::function<void()> callback) {
    return make<Instant>([callback = std::move(callback)](Node&) { callback(); });
}

Ref<Action> delay(float seconds) {
    return make<Delay>(seconds);
}

Ref<Action> hide() {
    return make<Instant>([](Node& node) { node.setVisible(false); });
}

Ref<Action> removeSelf() {
    return make<Instant>([](Node& node) { node.removeFromParent(); });
}

Ref<Action> moveBy(float seconds, Vec2 offset) {
    return tween(seconds, readPosition, [=](Node& node, Vec2 from, float t) { node.setPosition(from + offset * t); });
}

Ref<Action> scaleBy(float seconds, float factor) {
    return scaleBy(seconds, {factor, factor});
}

Ref<Action> scaleBy(float seconds, Vec2 factors) {
    return tween(seconds, readScale, [=](Node& node, Vec2 from, float t) {
        // Each axis is scaled by its own factor. From (2, 1) with factors (1.5, 1.5) the node is
        // at (2.5, 1.25) halfway and ends at (3, 1.5).
        writeScale(node, mix(from, {from.x * factors.x, from.y * factors.y}, t));
    });
}

Ref<Action> fadeIn(float seconds) {
    // The opacity that was read goes unused; tween merely needs a reader.
    return tween(seconds, readOpacity, [](Node& node, float, float t) { node.setOpacity(toChannel(255 * t)); });
}

Ref<Action> fadeOut(float seconds) {
    return tween(seconds, readOpacity, [](Node& node, float, float t) { node.setOpacity(toChannel(255 * (1 - t))); });
}

Ref<Action> tintBy(float seconds, int red, int green, int blue) {
    return tween(seconds, readColor, [=](Node& node, Color from, float t) {
        // Each channel is limited separately. From 200 with an offset of 100, a channel reaches
        // 250 halfway and then stays at 255 while the others go on changing.
        node.setColor({toChannel(from.r + red * t), toChannel(from.g + green * t), toChannel(from.b + blue * t)});
    });
}

Ref<Action> blink(float seconds, int blinks) {
    return make<Blink>(seconds, blinks);
}

}  // namespace engine
