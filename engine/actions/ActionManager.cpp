/*
 * Steps the actions of the enlisted nodes, then builds the list anew for the next frame. A node's
 * `enlisted_` says whether it is in `nodes_`, so that it is listed once however often it enlists,
 * and both must change together.
 */
#include "engine/actions/ActionManager.h"

#include <utility>

#include "engine/actions/Action.h"
#include "engine/scene/Node.h"

namespace engine {

ActionManager::ActionManager() = default;

ActionManager::~ActionManager() {
    clear();
}

void ActionManager::enlist(Node& node) {
    if (!std::exchange(node.enlisted_, true)) nodes_.push_back(&node);
}

void ActionManager::update(float dt) {
    // By index, since callbacks enlist more nodes.
    for (std::size_t index = 0; index < nodes_.size(); ++index) stepActionsOf(*nodes_[index], dt);

    // The list is emptied before the loop, since `enlistActions` may add to it. The flag is
    // cleared first, or `enlist` would pass the node over.
    for (Node* node : std::exchange(nodes_, {})) {
        node->enlisted_ = false;
        node->enlistActions();
    }
}

void ActionManager::clear() {
    for (Node* node : std::exchange(nodes_, {})) node->enlisted_ = false;
}

void ActionManager::stepActionsOf(Node& node, float dt) {
    // An action may remove the node from its parent, so it is held until its actions are done.
    const AutoManagedPtr<Node> held = &node;
    // A copy, since a step may add or stop actions. One stopped meanwhile has lost its target and
    // is skipped below.
    for (Action* action : std::vector(node.actions_)) {
        if (node.paused_) return;
        if (action->getTarget() != &node) continue;
        action->step(dt);
        if (action->isDone()) node.stopAction(action);
    }
}

}  // namespace engine
