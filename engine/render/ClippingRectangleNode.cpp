/*
 * Limits the drawing of a node's children, and the test of whether they show at a point, to a
 * rectangle.
 */
#include "engine/render/ClippingRectangleNode.h"

#include "engine/render/Renderer.h"

namespace engine {

ClippingRectangleNode* ClippingRectangleNode::create(const Rect& region) {
    auto* node = makeAutoreleased<ClippingRectangleNode>();
    node->setClippingRegion(region);
    return node;
}

bool ClippingRectangleNode::showsChildrenAt(Vec2 worldPoint) const {
    // The region is in the node's space and the point in the world's, so the region is converted
    // first.
    return !clipping_ || getNodeToWorldTransform().apply(region_).contains(worldPoint);
}

void ClippingRectangleNode::visit(Renderer& renderer, const Mat4& parentTransform) {
    if (!isVisible()) return;
    if (!clipping_) return Node::visit(renderer, parentTransform);

    renderer.clipToRect(region_, parentTransform * getNodeToParentTransform(),
                        [&] { Node::visit(renderer, parentTransform); });
}

}  // namespace engine
