/*
 * Lifts a node into an overlay through a ReattachableNode, and uses a flag so that a repeated
 * restore, as on destruction, moves nothing.
 */
#include "Base/animation/NodeHighlight.h"

#include "engine/scene/Node.h"

using namespace engine;

void NodeHighlight::lift(Node& overlay, Node* marker) {
    target_.changeParentButKeepScreenPosition(overlay);
    lifted_ = true;
    if (marker) centreOn(*marker, target_.getNode());
}

void NodeHighlight::restore() {
    if (!std::exchange(lifted_, false)) return;
    target_.restoreParentAndPosition();
}

void NodeHighlight::centreOn(Node& marker, const Node& target) {
    // World space links the two parents; a marker without a parent takes the position unconverted.
    const Vec2 world = target.getWorldPosition();
    marker.setPosition(marker.getParent() ? marker.getParent()->convertToNodeSpace(world) : world);
}
