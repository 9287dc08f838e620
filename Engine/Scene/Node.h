// The element of the scene graph: a place, children, running actions and timers.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "Actions/Action.h"
#include "Core/Geometry.h"
#include "Core/Ref.h"
#include "Scene/TimerKey.h"

namespace engine {

class Renderer;
class Schedule;

inline constexpr int kNoTag = -1;

/// Always made with make<>(), and held through a Ref.
class Node : public Object {
public:
    Node();
    ~Node() override;

    // Place. Children are placed from their parent's lower-left corner.

    Vec2 getPosition() const { return position_; }
    float getX() const { return position_.x; }
    float getY() const { return position_.y; }
    void setPosition(Vec2 position) { position_ = position; }
    void setX(float x) { position_.x = x; }
    void setY(float y) { position_.y = y; }
    void moveBy(Vec2 offset) { position_ += offset; }

    /// The point of the content, from (0, 0) to (1, 1), that stands at the position and stays put in scaling and
    /// turning.
    Vec2 getAnchor() const { return anchor_; }
    void setAnchor(Vec2 anchor) { anchor_ = anchor; }

    float getScale() const { return scale_.x; }
    float getScaleX() const { return scale_.x; }
    float getScaleY() const { return scale_.y; }
    void setScale(float scale) { scale_ = {scale, scale}; }
    void setScaleX(float scale) { scale_.x = scale; }
    void setScaleY(float scale) { scale_.y = scale; }

    /// In degrees, clockwise.
    float getRotation() const { return rotation_; }
    void setRotation(float degrees) { rotation_ = degrees; }

    Size getContentSize() const { return contentSize_; }
    void setContentSize(Size size) { contentSize_ = size; }
    Size getScaledSize() const { return {contentSize_.width * scale_.x, contentSize_.height * scale_.y}; }

    Transform getTransformToParent() const;
    Transform getTransformToWindow() const;
    Vec2 localToWindow(Vec2 local) const { return getTransformToWindow().apply(local); }
    Vec2 windowToLocal(Vec2 window) const { return getTransformToWindow().unapply(window); }
    /// The upright box around the content, in the parent's coordinates.
    Rect getBoundingBox() const;
    bool containsWindowPoint(Vec2 point) const;

    // Look. Hiding a node hides its children; colour and opacity are not handed down.

    bool isVisible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    /// Whether this node and all above it are visible.
    bool isShown() const;

    Color getColor() const { return color_; }
    virtual void setColor(Color color) { color_ = color; }
    std::uint8_t getOpacity() const { return opacity_; }
    virtual void setOpacity(std::uint8_t opacity) { opacity_ = opacity; }
    /// Colour and opacity together, as the renderer takes them.
    Rgba getTint() const { return {color_.r, color_.g, color_.b, opacity_}; }

    // Family. What is removed lives until the end of the frame.

    int getTag() const { return tag_; }
    template <class Tag>
    void setTag(Tag tag) {
        tag_ = static_cast<int>(tag);
    }
    template <class Tag>
    bool hasTag(Tag tag) const {
        return tag_ == static_cast<int>(tag);
    }

    Node* getParent() const { return parent_; }
    int getZOrder() const { return zOrder_; }
    /// Moves this node behind or before its siblings; among those of the same z it becomes the newest.
    void setZOrder(int z);

    /// Gives the child back for further use. A child that has another parent leaves it first; null is ignored.
    template <class T>
    T* addChild(const Ref<T>& child, int z = 0) {
        adopt(child.get(), z);
        return child.get();
    }
    template <class T, class Tag>
    T* addChild(const Ref<T>& child, int z, Tag tag) {
        if (child) child->setTag(tag);
        return addChild(child, z);
    }

    /// Removing stops the actions, timers and updates of the child and all below it, unless they are to be kept.
    enum class Cleanup { Stop, Keep };
    void removeChild(Node* child, Cleanup cleanup = Cleanup::Stop);
    void removeFromParent(Cleanup cleanup = Cleanup::Stop);
    void removeAllChildren();
    template <class Tag>
    void removeChildByTag(Tag tag) {
        removeChild(getChildByTag(tag));
    }

    /// In drawing order. To add or remove children during a walk, walk over copyChildren() instead.
    const std::vector<Ref<Node>>& getChildren() const { return children_; }
    std::vector<Ref<Node>> copyChildren() const { return children_; }

    /// The first child with that tag, or null, also when it is not a T.
    template <class T = Node, class Tag>
    T* getChildByTag(Tag tag) const {
        return dynamic_cast<T*>(findChild(static_cast<int>(tag)));
    }

    // The stage. Only a node on stage gets touches and runs its actions, timers and update.

    bool isOnStage() const { return onStage_; }
    /// For the director, and for a node that wants timers without belonging to a scene.
    void enterStage();
    void finishTransition();
    void leaveStage();
    /// Stops the actions, timers and updates of this node and all below it.
    void cleanUp();

    // Actions. They start at once on stage, and otherwise when the node enters it.

    void run(Ref<Action> action);
    template <class Tag>
    void run(Ref<Action> action, Tag tag) {
        action->setTag(static_cast<int>(tag));
        run(std::move(action));
    }
    /// Stops every action with that tag.
    template <class Tag>
    void stopActionByTag(Tag tag) {
        stopTagged(static_cast<int>(tag));
    }
    template <class Tag>
    Action* getActionByTag(Tag tag) const {
        return findTagged(static_cast<int>(tag));
    }
    void stopAllActions();
    bool hasActions() const;

    // Timers. A timer is known by its member function, which takes the seconds since it last fired, or nothing.

    /// Calls `update` every frame.
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float /*seconds*/) {}

    /// Scheduling a timer that exists only changes its interval. An interval of 0 means every frame.
    template <class T, class... Seconds>
    void schedule(void (T::*callback)(Seconds...), float interval = 0) {
        addTimer(TimerKey(callback), bindTimer(callback), interval, true);
    }
    /// The timer is gone by the time its callback runs.
    template <class T, class... Seconds>
    void scheduleOnce(void (T::*callback)(Seconds...), float delay) {
        addTimer(TimerKey(callback), bindTimer(callback), delay, false);
    }
    template <class T, class... Seconds>
    void unschedule(void (T::*callback)(Seconds...)) {
        removeTimer(TimerKey(callback));
    }
    template <class T, class... Seconds>
    bool isScheduled(void (T::*callback)(Seconds...)) const {
        return hasTimer(TimerKey(callback));
    }
    /// Every timer, and the update.
    void unscheduleAll();

    // Pause belongs to what the node has now, and ends with the last of it. It is neither recursive nor counted.

    void pauseActions();
    void resumeActions();
    /// The timers and the update.
    void pauseTimers();
    void resumeTimers();
    void pause();
    void resume();

    /// Draws this node and its children.
    void visit(Renderer& renderer, const Transform& parentToWindow);

protected:
    /// Before the children enter.
    virtual void onWillEnter() {}
    /// After the children have entered.
    virtual void onEnter() {}
    /// After onEnter, once no scene transition is in the way.
    virtual void onTransitionFinished() {}
    /// Before the children leave.
    virtual void onWillExit() {}
    /// After the children have left.
    virtual void onExit() {}

    /// Draws this node alone, over its children of negative z and under the others.
    virtual void draw(Renderer& /*renderer*/, const Transform& /*toWindow*/) {}

    /// Makes the position name the lower-left corner, so that the anchor only centres scaling and turning.
    void placeByCorner() { placedByCorner_ = true; }

    /// Subtracted from the position in drawing, and only there.
    Vec2 camera_;

private:
    template <class T, class... Seconds>
    std::function<void(float)> bindTimer(void (T::*callback)(Seconds...)) {
        return [self = static_cast<T*>(this), callback]([[maybe_unused]] float seconds) {
            (self->*callback)(static_cast<Seconds>(seconds)...);
        };
    }
    void addTimer(const TimerKey& key, std::function<void(float)> callback, float interval, bool repeats);
    void removeTimer(const TimerKey& key);
    bool hasTimer(const TimerKey& key) const;

    void adopt(Node* child, int z);
    void insertChild(Ref<Node> child);
    Ref<Node> takeChild(Node* child);
    Node* findChild(int tag) const;
    void stopTagged(int tag);
    Action* findTagged(int tag) const;
    Schedule& getSchedule();

    Vec2 position_;
    Vec2 anchor_;
    Vec2 scale_{1, 1};
    Size contentSize_;
    float rotation_ = 0;
    Color color_;
    std::uint8_t opacity_ = 255;
    bool visible_ = true;
    bool placedByCorner_ = false;
    bool onStage_ = false;
    bool transitionFinished_ = false;
    int zOrder_ = 0;
    int tag_ = kNoTag;
    Node* parent_ = nullptr;
    std::vector<Ref<Node>> children_;
    /// Made on first need: most nodes never act.
    std::unique_ptr<Schedule> schedule_;
};

/// Whether `node` is drawn after `other`, and so over it where the two overlap. Visibility plays no part. False when
/// they are one node, or belong to different trees.
bool isDrawnOver(const Node& node, const Node& other);

}  // namespace engine
