/*
 * Tests a touch in the coordinates of the node's parent, because that is the space a bounding box
 * is given in.
 */
#include "Base/touch/TouchableLayer.h"

using namespace engine;

bool TouchableLayer::isTouchWithinNode(const Touch& touch, const Node& node) {
    const Node* parent = node.getParent();
    return parent && node.getBoundingBox().contains(parent->convertToNodeSpace(touch.getLocation()));
}
