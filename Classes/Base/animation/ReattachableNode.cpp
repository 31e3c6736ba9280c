/*
 * Moves a node between parents; each move ends in changeParentAndPosition, and restoring replays
 * the values that the constructor read.
 */
#include "Base/animation/ReattachableNode.h"

#include "engine/scene/Node.h"

using namespace engine;

ReattachableNode::ReattachableNode(Node& node)
    : node_(&node), firstParent_(node.getParent()), firstPosition_(node.getPosition()) {}

void ReattachableNode::changeParentButKeepScreenPosition(Node& parent, bool cleanup) {
    // The new position is worked out before the node is detached, while its world position still
    // depends on the old parent.
    changeParentAndPosition(parent, parent.convertToNodeSpace(node_->getWorldPosition()), cleanup);
}

void ReattachableNode::changeParentAndPosition(Node& parent, Vec2 position, bool cleanup) {
    node_->removeFromParent(cleanup);
    parent.addChild(node_, node_->getLocalZOrder());
    node_->setPosition(position);
}

void ReattachableNode::restoreParentAndPosition(bool cleanup) {
    changeParentAndPosition(*firstParent_, firstPosition_, cleanup);
}
