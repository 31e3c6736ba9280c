/*
 * Keeps the tree of nodes and carries entering, leaving, actions and timers through it. A child
 * added to a running node enters at once; otherwise it waits for its parent's onEnter, which
 * passes down from node to node, as onExit does. Actions are held by the node, which enlists
 * itself with the action manager while unpaused, whereas timers live in the scheduler under the
 * node's address. So paused_ is copied to the scheduler, and the destructor has to unschedule.
 * Callbacks may change the tree, so state is updated before they run and checked again after.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <utility>

#include "engine/actions/Action.h"
#include "engine/actions/ActionManager.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"

namespace engine {

// Allocated on the first write through extras(). Readers test extras_ first, so a plain node costs
// one null pointer.
struct Node::Extras {
    std::map<std::string, std::any, std::less<>> properties;
    std::function<void()> onEnter;
    std::function<void()> onEnterTransitionDidFinish;
    std::function<void()> onExit;
    ChildPicker pickChildren;
};

namespace {

// Shares the node's key space with its other timers, so unscheduleAllCallbacks ends the updates
// too.
constexpr std::string_view kUpdateKey = "Node::update";

Scheduler& scheduler() {
    return Director::get().getScheduler();
}

/// Takes a copy, since a callback may replace itself.
void callIfSet(std::function<void()> callback) {
    if (callback) callback();
}

/// The timer's callback may take the node's whole scene down.
TimerCallback holding(Node& node, TimerCallback callback) {
    // The node is captured by reference, so a pending timer does not keep it alive; the reference
    // taken inside lasts for one call.
    return [&node, function = std::move(callback.function)](float dt) {
        const AutoManagedPtr<Node> held = &node;
        function(dt);
    };
}

}  // namespace

Node* Node::create() {
    return createObjectFunction<Node>();
}

Node::Node() = default;

Node::~Node() {
    unscheduleAllCallbacks();
    stopAllActions();
    // Someone else may still hold a child, whose plain parent pointer would otherwise dangle.
    for (Node* child : children_) child->parent_ = nullptr;
}

Node::Extras& Node::extras() {
    if (!extras_) extras_ = std::make_unique<Extras>();
    return *extras_;
}

// Properties

void Node::setProperty(std::string_view name, std::any value) {
    // Text is copied because the caller's characters may not outlive the node, and because
    // any_cast matches exact types: getProperty<std::string> would not find a const char*.
    if (const auto* literal = std::any_cast<const char*>(&value)) value = std::string(*literal);
    if (const auto* view = std::any_cast<std::string_view>(&value)) value = std::string(*view);
    extras().properties.insert_or_assign(std::string(name), std::move(value));
}

void Node::removeProperty(std::string_view name) {
    if (extras_) extras_->properties.erase(std::string(name));
}

// The pointer holds until this property is set again or removed. Changes to other names leave it
// alone, since a map does not move its entries.
const std::any* Node::findProperty(std::string_view name) const {
    if (!extras_) return nullptr;
    const auto found = extras_->properties.find(name);
    return found != extras_->properties.end() ? &found->second : nullptr;
}

// Tree

void Node::addChild(Node* child) {
    if (child) addChild(child, child->localZOrder_);
}

void Node::addChild(Node* child, int localZOrder, int tag) {
    if (child) child->setTag(tag);
    addChild(child, localZOrder);
}

void Node::addChild(Node* child, int localZOrder) {
    if (!child) return;
    // A node has one parent at a time. Moving it takes a removeChild first; otherwise the tree
    // stays as it was.
    if (child->parent_) {
        logError("The node \"{}\" is added to \"{}\" but has a parent already", child->name_, name_);
        return;
    }
    children_.push_back(child);
    childrenAreSorted_ = false;
    child->parent_ = this;
    child->localZOrder_ = localZOrder;
    child->arrival_ = ++childArrivals_;
    child->refreshDisplayedColor();

    if (running_) child->onEnter();
    // Asks again whether the child is running, because its own onEnter may have removed it.
    if (transitionFinished_ && child->running_ && !child->transitionFinished_) child->onEnterTransitionDidFinish();
}

void Node::removeChild(Node* child, bool cleanup) {
    const auto found = std::find(children_.begin(), children_.end(), child);
    if (found == children_.end()) return;
    // The list may hold the last reference, and erasing it would destroy the child while it is
    // still needed below.
    child->retain();
    child->autorelease();
    children_.erase(found);

    // The child is off the list but keeps its parent_ until onExit and cleanup are done. A
    // callback can still reach the parent, removing the child again finds nothing, and adding it
    // elsewhere is refused.
    if (child->running_) child->onExit();
    if (cleanup) child->cleanup();
    child->parent_ = nullptr;
    child->refreshDisplayedColor();
}

void Node::removeChildByTag(int tag, bool cleanup) {
    removeChild(getChildByTag(tag), cleanup);
}

void Node::removeChildByName(std::string_view name, bool cleanup) {
    removeChild(getChildByName(name), cleanup);
}

void Node::removeFromParent(bool cleanup) {
    if (parent_) parent_->removeChild(this, cleanup);
}

void Node::removeAllChildrenWithCleanup(bool cleanup) {
    // The copy keeps the loop valid while the list shrinks. Children that a callback adds
    // meanwhile stay.
    for (Node* child : Children(children_)) removeChild(child, cleanup);
}

Node* Node::getChildByTag(int tag) const {
    const auto found = std::ranges::find(children_, tag, &Node::tag_);
    return found != children_.end() ? *found : nullptr;
}

Node* Node::getChildByName(std::string_view name) const {
    const auto found = std::ranges::find(children_, name, &Node::name_);
    return found != children_.end() ? *found : nullptr;
}

void Node::setLocalZOrder(int z) {
    if (std::exchange(localZOrder_, z) == z || !parent_) return;
    // A new arrival number puts the node on top of its new equals. With A and B at order 0 and
    // arrivals 1 and 2, moving A to 1 and back to 0 gives it arrival 4, so it now draws over B.
    // Setting the order it has already changes nothing.
    arrival_ = ++parent_->childArrivals_;
    parent_->childrenAreSorted_ = false;
}

void Node::sortAllChildren() {
    if (std::exchange(childrenAreSorted_, true)) return;
    // The sort is not stable, but arrival numbers differ among siblings, so equal orders still
    // come out in a fixed sequence.
    std::ranges::sort(children_, {}, [](const Node* child) { return std::pair(child->localZOrder_, child->arrival_); });
}

void Node::setChildPicker(ChildPicker pick) {
    if (pick || extras_) extras().pickChildren = std::move(pick);
}

bool Node::hasChildPicker() const {
    return extras_ && extras_->pickChildren;
}

bool Node::pickChildren(const Rect& area, std::vector<Node*>& picked) const {
    if (!hasChildPicker()) return false;
    // Collected apart, so that picked is untouched when the answer is false. The filter below
    // reads each node, so the picker must name live ones.
    std::vector<Node*> found;
    if (!extras_->pickChildren(area, found)) return false;

    // What the picker names may have left since, and may be named twice.
    std::erase_if(found, [this](const Node* child) { return child->parent_ != this; });
    const auto drawingOrder = [](const Node* child) { return std::pair(child->localZOrder_, child->arrival_); };
    std::ranges::sort(found, {}, drawingOrder);
    // Equal neighbours are all that unique drops, hence the sort first: B, A, B becomes A, B, B
    // and then A, B.
    const auto twice = std::ranges::unique(found);
    found.erase(twice.begin(), twice.end());
    picked = std::move(found);
    return true;
}

// Life on screen. Each pass goes over a copy of the children and asks again whether a child is due, because the
// callbacks of one child may add, remove and move the others.

void Node::onEnter() {
    // Set before the callback, so that children added there enter through addChild and the loop
    // then skips them.
    running_ = true;
    resume();
    if (extras_) callIfSet(extras_->onEnter);
    for (Node* child : Children(children_)) {
        if (running_ && child->parent_ == this && !child->running_) child->onEnter();
    }
}

void Node::onEnterTransitionDidFinish() {
    // A node that has left the screen before the transition ended is not marked as finished.
    transitionFinished_ = running_;
    if (extras_) callIfSet(extras_->onEnterTransitionDidFinish);
    for (Node* child : Children(children_)) {
        if (child->parent_ == this && child->running_ && !child->transitionFinished_) {
            child->onEnterTransitionDidFinish();
        }
    }
}

void Node::onExit() {
    // Cleared first, so that a child added by the exit callback does not enter.
    running_ = transitionFinished_ = false;
    pause();
    if (extras_) callIfSet(extras_->onExit);
    for (Node* child : Children(children_)) {
        if (child->parent_ == this && child->running_) child->onExit();
    }
}

void Node::cleanup() {
    stopAllActions();
    unscheduleAllCallbacks();
    for (Node* child : Children(children_)) child->cleanup();
}

void Node::setOnEnterCallback(std::function<void()> callback) {
    extras().onEnter = std::move(callback);
}

void Node::setOnEnterTransitionDidFinishCallback(std::function<void()> callback) {
    extras().onEnterTransitionDidFinish = std::move(callback);
}

void Node::setOnExitCallback(std::function<void()> callback) {
    extras().onExit = std::move(callback);
}

void Node::pause() {
    paused_ = true;
    if (hasUsedScheduler_) scheduler().setPaused(this, true);
}

void Node::resume() {
    paused_ = false;
    if (hasUsedScheduler_) scheduler().setPaused(this, false);
    enlistActions();
}

// Actions

Action* Node::runAction(Action* action) {
    if (!action) return nullptr;
    if (action->getTarget()) {
        logError("The node \"{}\" is given an action that is running already", name_);
        return nullptr;
    }
    // Listed before it starts, so that stopAction can find it even from within its own start.
    actions_.push_back(action);
    action->startWithTarget(*this);
    enlistActions();
    return action;
}

Action* Node::runAction(Action* action, int tag) {
    if (action) action->setTag(tag);
    return runAction(action);
}

void Node::enlistActions() {
    // A paused node keeps its actions to itself; resume comes back here to enlist them.
    if (!paused_ && !actions_.empty()) Director::get().getActionManager().enlist(*this);
}

void Node::stopAction(Action* action) {
    const auto found = std::find(actions_.begin(), actions_.end(), action);
    if (found == actions_.end()) return;
    // Erasing may drop the last reference, and stop still needs the object.
    const AutoManagedPtr<Action> stopped = action;
    actions_.erase(found);
    stopped->stop();
}

void Node::stopActionByTag(int tag) {
    stopAction(getActionByTag(tag));
}

void Node::stopAllActionsByTag(int tag) {
    while (Action* action = getActionByTag(tag)) stopAction(action);
}

void Node::stopAllActions() {
    // The member is emptied first, so an action started while the others stop lands in the new
    // list and survives.
    for (Action* action : std::exchange(actions_, {})) action->stop();
}

Action* Node::getActionByTag(int tag) const {
    const auto found = std::ranges::find(actions_, tag, &Action::getTag);
    return found != actions_.end() ? *found : nullptr;
}

// Timers

void Node::schedule(std::string_view key, float interval, TimerCallback callback) {
    hasUsedScheduler_ = true;
    scheduler().schedule(this, key, holding(*this, std::move(callback)), interval);
    // A new timer has to take over the node's state: one scheduled before the node is on screen
    // waits for resume.
    scheduler().setPaused(this, paused_);
}

void Node::scheduleOnce(std::string_view key, float delay, TimerCallback callback) {
    hasUsedScheduler_ = true;
    scheduler().scheduleOnce(this, key, holding(*this, std::move(callback)), delay);
    scheduler().setPaused(this, paused_);
}

void Node::unschedule(std::string_view key) {
    if (hasUsedScheduler_) scheduler().unschedule(this, key);
}

bool Node::isScheduled(std::string_view key) const {
    return hasUsedScheduler_ && scheduler().isScheduled(this, key);
}

void Node::unscheduleAllCallbacks() {
    // A node may be destroyed after the director is gone, when there is no scheduler left to tell.
    if (hasUsedScheduler_ && Director::exists()) scheduler().unscheduleAllForTarget(this);
}

void Node::scheduleUpdate() {
    schedule(kUpdateKey, 0, [this](float dt) { update(dt); });
}

void Node::unscheduleUpdate() {
    unschedule(kUpdateKey);
}

}  // namespace engine
