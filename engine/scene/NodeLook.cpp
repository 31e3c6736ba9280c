/*
 * Works out what a node looks like on screen and draws the tree. A node keeps its own opacity and
 * colour beside the displayed ones, which include what cascading parents pass down. Changes are
 * pushed downwards at once, so visit, which walks the tree depth first, has nothing to look up.
 */
#include <algorithm>
#include <optional>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

namespace engine {

namespace {

/// The product of two fractions of 255.
int modulate(int a, int b) {
    // Rounds down: 128 and 128 give 64, while 255 leaves the other factor unchanged.
    return a * b / 255;
}

}  // namespace

bool Node::isVisibleInTree() const {
    return visible_ && (!parent_ || parent_->isVisibleInTree());
}

void Node::setOpacity(int opacity) {
    opacity_ = std::clamp(opacity, 0, kOpaque);
    updateDisplayedOpacity(inheritedOpacity());
}

void Node::setColor(Color3B color) {
    color_ = color;
    updateDisplayedColor(inheritedColor());
}

void Node::setCascadeOpacityEnabled(bool enabled) {
    cascadesOpacity_ = enabled;
    // The children read the flag through inheritedOpacity, so it has to be set before this.
    for (Node* child : children_) child->refreshDisplayedColor();
}

void Node::setCascadeColorEnabled(bool enabled) {
    cascadesColor_ = enabled;
    for (Node* child : children_) child->refreshDisplayedColor();
}

void Node::updateDisplayedOpacity(int parentOpacity) {
    displayedOpacity_ = modulate(opacity_, parentOpacity);
    onDisplayedColorChanged();
    // Cascading stops here, so children below keep the opacity they have, however faint this node
    // is.
    if (!cascadesOpacity_) return;
    for (Node* child : children_) child->updateDisplayedOpacity(displayedOpacity_);
}

void Node::updateDisplayedColor(Color3B parentColor) {
    displayedColor_ = Color3B(modulate(color_.r, parentColor.r), modulate(color_.g, parentColor.g),
                              modulate(color_.b, parentColor.b));
    onDisplayedColorChanged();
    if (!cascadesColor_) return;
    for (Node* child : children_) child->updateDisplayedColor(displayedColor_);
}

int Node::inheritedOpacity() const {
    return parent_ && parent_->cascadesOpacity_ ? parent_->displayedOpacity_ : kOpaque;
}

Color3B Node::inheritedColor() const {
    return parent_ && parent_->cascadesColor_ ? parent_->displayedColor_ : colors::kWhite;
}

void Node::refreshDisplayedColor() {
    updateDisplayedOpacity(inheritedOpacity());
    updateDisplayedColor(inheritedColor());
}

void Node::visit(Renderer& renderer, const Mat4& parentTransform) {
    if (!visible_) return;
    const Mat4 transform = parentTransform * getNodeToParentTransform();
    sortAllChildren();

    beforeDraw();
    const auto visitInOrder = [&](const auto& children) {
        // Shared by both loops: with orders -1, 0 and 2, the first child is drawn, then the node,
        // then the other two.
        std::size_t next = 0;
        for (; next < children.size() && children[next]->localZOrder_ < 0; ++next) {
            visitChild(*children[next], renderer, transform);
        }
        draw(renderer, transform);
        for (; next < children.size(); ++next) visitChild(*children[next], renderer, transform);
    };
    std::vector<Node*> inSight;
    const std::optional<Rect> area = hasChildPicker() ? renderer.getVisibleAreaIn(transform) : std::nullopt;
    // An empty pick still counts as an answer: the node is drawn without children. Without a
    // visible area the full list is used.
    if (area && pickChildren(*area, inSight)) {
        visitInOrder(inSight);
    } else {
        visitInOrder(children_);
    }
    afterDraw();
}

void Node::visitChild(Node& child, Renderer& renderer, const Mat4& transform) {
    child.visit(renderer, transform);
}

}  // namespace engine
