/*
 * Keeps a tree of nodes: places them within their parents, takes them through the stage hooks and
 * draws them in z order. children_ holds the owning references and stays sorted by z, which visit
 * and isDrawnOver rely on, while parent_ is a bare back pointer. Adding under a parent on stage
 * sends the whole branch through enterStage and finishTransition; removing sends it through
 * leaveStage. Actions, timers and updates are handed to a Schedule.
 */
#include "Scene/Node.h"

#include <algorithm>
#include <numbers>

#include "Scene/Schedule.h"

namespace engine {

Node::Node() = default;

Node::~Node() {
    // A child can outlive this node through another Ref, and its bare parent pointer would then
    // dangle.
    for (const Ref<Node>& child : children_) child->parent_ = nullptr;
}

Transform Node::getTransformToParent() const {
    Transform transform{scale_.x, 0, 0, scale_.y};
    if (rotation_ != 0) {
        // The stored angle is clockwise and the matrix below turns counter-clockwise, hence the
        // minus.
        const float radians = -rotation_ * std::numbers::pi_v<float> / 180;
        const float cosine = std::cos(radians);
        const float sine = std::sin(radians);
        transform = {cosine * scale_.x, sine * scale_.x, -sine * scale_.y, cosine * scale_.y};
    }
    const Vec2 pivot{anchor_.x * contentSize_.width, anchor_.y * contentSize_.height};
    // The transform has no translation yet, so apply only scales and turns the pivot. With content
    // 100 by 50, anchor (0.5, 0.5), scale 2 and position (10, 20), the pivot (50, 25) becomes
    // (100, 50). The origin is then (-90, -30), or (-40, -5) when placed by the corner. At scale 1
    // without rotation, placing by the corner gives the position itself.
    const Vec2 origin = (placedByCorner_ ? position_ + pivot : position_) - transform.apply(pivot);
    transform.tx = origin.x;
    transform.ty = origin.y;
    return transform;
}

Transform Node::getTransformToWindow() const {
    return parent_ ? parent_->getTransformToWindow() * getTransformToParent() : getTransformToParent();
}

Rect Node::getBoundingBox() const {
    const Transform transform = getTransformToParent();
    const auto [width, height] = contentSize_;
    // Absolute values add up the reach of both sides whatever the angle: content of 100 by 50
    // turned by 90 degrees gives a box of 50 by 100.
    const Size size{std::abs(transform.a) * width + std::abs(transform.c) * height,
                    std::abs(transform.b) * width + std::abs(transform.d) * height};
    return Rect::around(transform.apply(contentSize_.centre()), size);
}

bool Node::containsWindowPoint(Vec2 point) const {
    return Rect{0, 0, contentSize_.width, contentSize_.height}.contains(windowToLocal(point));
}

bool Node::isShown() const {
    return visible_ && (!parent_ || parent_->isShown());
}

void Node::setZOrder(int z) {
    zOrder_ = z;
    // The node is taken out before it goes back in, because insertChild searches by z and needs
    // the remaining children sorted.
    if (parent_) parent_->insertChild(parent_->takeChild(this));
}

void Node::adopt(Node* child, int z) {
    if (!child) return;
    // Keep lets the actions and timers survive a move from one parent to another.
    child->removeFromParent(Cleanup::Keep);
    child->parent_ = this;
    child->zOrder_ = z;
    insertChild(child);
    if (!onStage_) return;
    child->enterStage();
    child->finishTransition();
}

void Node::insertChild(Ref<Node> child) {
    // upper_bound lands behind equal values, so a new 0 among -1, 0, 0, 2 goes just before the 2
    // and draws over the older zeros.
    const auto place = std::upper_bound(children_.begin(), children_.end(), child->zOrder_,
                                        [](int z, const Ref<Node>& other) { return z < other->zOrder_; });
    children_.insert(place, std::move(child));
}

Ref<Node> Node::takeChild(Node* child) {
    // The child must be in children_, since the search result is used without a test.
    const auto place = std::find(children_.begin(), children_.end(), child);
    Ref<Node> taken = std::move(*place);
    children_.erase(place);
    return taken;
}

void Node::removeChild(Node* child, Cleanup cleanup) {
    if (!child || child->parent_ != this) return;
    keepUntilFrameEnd(child);
    child->leaveStage();
    // A leaving hook may have removed it already.
    if (child->parent_ != this) return;
    // Cleaning up after the leaving hooks also stops whatever those hooks have started.
    if (cleanup == Cleanup::Stop) child->cleanUp();
    child->parent_ = nullptr;
    takeChild(child);
}

void Node::removeFromParent(Cleanup cleanup) {
    if (parent_) parent_->removeChild(this, cleanup);
}

void Node::removeAllChildren() {
    for (const Ref<Node>& child : copyChildren()) removeChild(child.get());
}

Node* Node::findChild(int tag) const {
    for (const Ref<Node>& child : children_) {
        if (child->tag_ == tag) return child.get();
    }
    return nullptr;
}

// Any hook may take this node or its children off the stage again, hence the repeated tests in these three walks.
void Node::enterStage() {
    if (onStage_) return;
    // Set before the hooks, so that an action run from them starts at once and a child added in
    // onWillEnter enters through adopt. The walk below meets that child again, but its enterStage
    // returns at the first test.
    onStage_ = true;
    transitionFinished_ = false;
    if (schedule_) schedule_->onNodeEntered();
    onWillEnter();
    for (const Ref<Node>& child : copyChildren()) {
        if (onStage_ && child->parent_ == this) child->enterStage();
    }
    if (onStage_) onEnter();
}

void Node::finishTransition() {
    if (!onStage_ || std::exchange(transitionFinished_, true)) return;
    for (const Ref<Node>& child : copyChildren()) child->finishTransition();
    if (onStage_) onTransitionFinished();
}

void Node::leaveStage() {
    // The flag falls before the hooks run, so a nested call does nothing and a child added by a
    // hook does not enter.
    if (!std::exchange(onStage_, false)) return;
    onWillExit();
    for (const Ref<Node>& child : copyChildren()) {
        if (child->parent_ == this) child->leaveStage();
    }
    onExit();
}

void Node::cleanUp() {
    stopAllActions();
    unscheduleAll();
    for (const Ref<Node>& child : copyChildren()) child->cleanUp();
}

Schedule& Node::getSchedule() {
    // Only calls that add something come through here; stopping, pausing and asking test schedule_
    // instead, and so never create one.
    if (!schedule_) schedule_ = std::make_unique<Schedule>(*this);
    return *schedule_;
}

void Node::run(Ref<Action> action) {
    getSchedule().addAction(std::move(action));
}

void Node::stopTagged(int tag) {
    if (schedule_) schedule_->stopActions([tag](const Action& action) { return action.getTag() == tag; });
}

Action* Node::findTagged(int tag) const {
    return schedule_ ? schedule_->findAction(tag) : nullptr;
}

void Node::stopAllActions() {
    if (schedule_) schedule_->stopActions([](const Action&) { return true; });
}

bool Node::hasActions() const {
    return schedule_ && schedule_->hasActions();
}

void Node::scheduleUpdate() {
    getSchedule().setUpdating(true);
}

void Node::unscheduleUpdate() {
    if (schedule_) schedule_->setUpdating(false);
}

void Node::addTimer(const TimerKey& key, std::function<void(float)> callback, float interval, bool repeats) {
    getSchedule().addTimer(key, std::move(callback), interval, repeats);
}

void Node::removeTimer(const TimerKey& key) {
    if (schedule_) schedule_->removeTimer(key);
}

bool Node::hasTimer(const TimerKey& key) const {
    return schedule_ && schedule_->hasTimer(key);
}

void Node::unscheduleAll() {
    unscheduleUpdate();
    if (schedule_) schedule_->removeAllTimers();
}

void Node::pauseActions() {
    if (schedule_) schedule_->setActionsPaused(true);
}

void Node::resumeActions() {
    if (schedule_) schedule_->setActionsPaused(false);
}

void Node::pauseTimers() {
    if (schedule_) schedule_->setTimersPaused(true);
}

void Node::resumeTimers() {
    if (schedule_) schedule_->setTimersPaused(false);
}

void Node::pause() {
    pauseActions();
    pauseTimers();
}

void Node::resume() {
    resumeActions();
    resumeTimers();
}

void Node::visit(Renderer& renderer, const Transform& parentToWindow) {
    if (!visible_) return;
    Transform toParent = getTransformToParent();
    // The shift is in the parent's units and is not part of getTransformToParent, so hit tests and
    // coordinate conversions do not see it.
    toParent.tx -= camera_.x;
    toParent.ty -= camera_.y;
    const Transform toWindow = parentToWindow * toParent;

    // This walks children_ itself, not a copy, so a draw override must not add or remove children
    // here.
    auto child = children_.begin();
    for (; child != children_.end() && (*child)->zOrder_ < 0; ++child) (*child)->visit(renderer, toWindow);
    draw(renderer, toWindow);
    for (; child != children_.end(); ++child) (*child)->visit(renderer, toWindow);
}

namespace {

/// From the root down to the node itself.
std::vector<const Node*> getLineage(const Node& node) {
    std::vector<const Node*> lineage;
    for (const Node* above = &node; above; above = above->getParent()) lineage.push_back(above);
    std::ranges::reverse(lineage);
    return lineage;
}

}  // namespace

bool isDrawnOver(const Node& node, const Node& other) {
    const std::vector<const Node*> mine = getLineage(node);
    const std::vector<const Node*> theirs = getLineage(other);
    if (&node == &other || mine.front() != theirs.front()) return false;

    // Below the last ancestor that they share, each is in the branch of one of its children, or is that ancestor.
    const auto [myBranch, theirBranch] = std::ranges::mismatch(mine, theirs);
    // Here node is an ancestor of other, so it covers only branches of negative z. The next line
    // is the reverse case: other is the ancestor, and branches from z 0 up are drawn over it.
    if (myBranch == mine.end()) return (*theirBranch)->getZOrder() < 0;
    if (theirBranch == theirs.end()) return (*myBranch)->getZOrder() >= 0;
    // Children are kept in the order in which they draw.
    const std::vector<Ref<Node>>& siblings = (*std::prev(myBranch))->getChildren();
    const auto placeOf = [&](const Node* child) {
        return std::ranges::find_if(siblings, [&](const Ref<Node>& sibling) { return sibling == child; });
    };
    return placeOf(*myBranch) > placeOf(*theirBranch);
}

}  // namespace engine
