/*
 * Draws a node's children through a stencil node. The stencil is not in the child list, so
 * entering, leaving and cleanup are passed on to it by hand.
 */
#include "engine/render/ClippingNode.h"

namespace engine {

ClippingNode* ClippingNode::create(Node* stencil) {
    auto* node = makeAutoreleased<ClippingNode>();
    node->setStencil(stencil);
    return node;
}

// Swapping while running makes the old stencil leave and the new one enter.
void ClippingNode::setStencil(Node* stencil) {
    if (stencil_ && stencil_->isRunning()) stencil_->onExit();
    stencil_ = stencil;
    if (stencil_ && isRunning()) stencil_->onEnter();
}

void ClippingNode::visit(Renderer& renderer, const Mat4& parentTransform) {
    if (!isVisible()) return;
    if (!stencil_) return Node::visit(renderer, parentTransform);

    // The stencil gets this node's transform multiplied in, as a child would.
    renderer.clipToStencil(
        mode_, [&] { stencil_->visit(renderer, parentTransform * getNodeToParentTransform()); },
        [&] { Node::visit(renderer, parentTransform); });
}

void ClippingNode::onEnter() {
    Node::onEnter();
    if (stencil_ && !stencil_->isRunning()) stencil_->onEnter();
}

void ClippingNode::onExit() {
    if (stencil_ && stencil_->isRunning()) stencil_->onExit();
    Node::onExit();
}

void ClippingNode::cleanup() {
    if (stencil_) stencil_->cleanup();
    Node::cleanup();
}

}  // namespace engine
