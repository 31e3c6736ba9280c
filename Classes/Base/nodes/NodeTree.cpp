/*
 * Moves nodes between parents, keeps indexed children in order, sets global z orders and draws a
 * debugging frame. The functions that change a parent end in changeNodeParent. Those that keep the
 * place on screen work out position and scale beforehand, while the node still hangs in its old
 * tree.
 */
#include "Base/nodes/NodeTree.h"

#include "engine/render/DrawNode.h"

using namespace engine;

namespace {

void moveToParentAt(Node& node, Node& newParent, Vec2 worldPosition) {
    node.setPosition(newParent.convertToNodeSpace(worldPosition));
    if (const float parentScale = newParent.getWorldScale().x; parentScale != 0) {
        // Must precede the move, since the world scale depends on the old parents. A world scale
        // of 3 under a parent of 2 becomes 1.5, for both directions alike. A parent of scale 0
        // would divide by zero, so the node's scale is then left.
        node.setScale(node.getWorldScale().x / parentScale);
    }
    changeNodeParent(node, newParent);
}

/// Gives each child from `first` on its index, plus `shift`, as its local z order.
void renumberChildren(Node& parent, int first, int shift) {
    // Sorting makes the position in the list agree with the z order, so that it can serve as the
    // index.
    parent.sortAllChildren();
    for (int i = std::max(first, 0); i < parent.getChildrenCount(); ++i) {
        parent.getChildren()[i]->setLocalZOrder(i + shift);
    }
}

}  // namespace

void changeNodeParent(Node& node, Node& newParent) {
    // The old parent may hold the last reference, and removal would then destroy the node before
    // it is added again.
    const AutoManagedPtr<Node> keptAlive = &node;
    node.removeFromParent(/*cleanup=*/false);
    newParent.addChild(&node);
}

void changeNodeParentAndKeepPosition(Node& node, Node& newParent) {
    moveToParentAt(node, newParent, node.getWorldPosition());
}

void changeNodeParentAndKeepPositionConsideringAnchorPoint(Node& node, Node& newParent) {
    moveToParentAt(node, newParent, node.getWorldPosition() - node.getBoundingBox().size.at(node.getAnchorPoint()));
}

void setGlobalZOrderRecursive(Node* node, float z) {
    if (!node || node->getGlobalZOrder() == z) return;
    node->setGlobalZOrder(z);
    for (Node* child : node->getChildren()) setGlobalZOrderRecursive(child, z);
}

void insertChildAtIndex(Node& parent, Node* child, int index) {
    // Makes room first: inserting at 1 among 0, 1, 2 turns the last two into 2 and 3, and the new
    // child takes 1.
    renumberChildren(parent, index, 1);
    parent.addChild(child, index);
}

void removeChildAtIndex(Node& parent, int index) {
    if (index < 0 || index >= parent.getChildrenCount()) return;
    parent.sortAllChildren();
    parent.removeChild(parent.getChildren()[index]);
    // Closes the hole: after removing 1 from 0 to 3, the children 2 and 3 become 1 and 2.
    renumberChildren(parent, index, 0);
}

void stopActionByTagIfExists(Node& node, int tag) {
    node.stopActionByTag(tag);
}

void drawNodeBoundingBox(Node& node, Color4F color, float radius) {
    const Size size = node.getContentSize();
    DrawNode* frame = DrawNode::create();
    frame->setContentSize(size);

    Vec2 from = anchor::kBottomLeft;
    for (const Vec2 to : {anchor::kBottomRight, anchor::kTopRight, anchor::kTopLeft, anchor::kBottomLeft}) {
        frame->drawSegment(size.at(from), size.at(to), radius, color);
        from = to;
    }
    // The frame becomes an ordinary visible child, so stacking the node's children afterwards
    // counts it, and a second call adds another.
    node.addChild(frame);
}
