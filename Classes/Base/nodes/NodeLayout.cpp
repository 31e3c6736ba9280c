/*
 * Sizes, moves, stacks and scales nodes by rewriting their content sizes, positions and scales.
 * One stack and one spread serve both directions, with an Axis to say which coordinate and length
 * they work on; spread works out a gap and leaves the placing to stack. The band functions go down
 * into children that lie across the band and convert it to each such child's space. The scaling
 * functions share scaleToReach and differ in which of its two factors they use.
 */
#include "Base/nodes/NodeLayout.h"

#include <algorithm>
#include <optional>

#include "engine/scene/Node.h"

using namespace engine;

namespace {

// Member pointers that pick x with width or y with height, so that the code below is written once
// for both.
struct Axis {
    float Vec2::*coordinate;
    float Size::*length;
};

constexpr Axis kHorizontal{&Vec2::x, &Size::width};
constexpr Axis kVertical{&Vec2::y, &Size::height};

/// Edges closer than this, in points, meet.
constexpr float kTouching = 0.5f;

void setContentLength(Node& node, Axis axis, float length) {
    Size size = node.getContentSize();
    size.*axis.length = length;
    node.setContentSize(size);
}

std::vector<Node*> visibleChildren(const Node& node) {
    std::vector<Node*> visible;
    for (Node* child : node.getChildren()) {
        if (child->isVisible()) visible.push_back(child);
    }
    return visible;
}

// Uses unscaled content sizes, so a child's scale is not counted. Children of 30 and 20 with a
// spacing of 5 take 0 to 30 and 35 to 55, and the node becomes 55 long.
float stack(Node& node, Axis axis, bool reverse, float spacing) {
    std::vector<Node*> children = visibleChildren(node);
    // Turns round the copied list; the node's own order of children stays.
    if (reverse) std::ranges::reverse(children);

    float end = 0;
    for (Node* child : children) {
        const float length = child->getContentSize().*axis.length;
        Vec2 position = child->getPosition();
        position.*axis.coordinate = end + child->getAnchorPoint().*axis.coordinate * length;
        child->setPosition(position);
        end += length + spacing;
    }
    // Takes off the spacing that the loop added after the last child.
    if (end > 0) end -= spacing;
    setContentLength(node, axis, end);
    return end;
}

void spread(Node& node, Axis axis, bool reverse) {
    const std::vector<Node*> children = visibleChildren(node);
    if (children.empty()) return;

    float spare = node.getContentSize().*axis.length;
    for (const Node* child : children) spare -= child->getContentSize().*axis.length;
    // In a node of 100, children of 30, 20 and 20 leave 30 to spare, hence two gaps of 15. If
    // several children are together longer than the node, the gap is negative and they overlap.
    stack(node, axis, reverse, children.size() == 1 ? 0 : spare / (children.size() - 1));
}

// Measured from the content size, so the result replaces the node's scale instead of building on
// it. Without a width or a height there is no factor to give, which also avoids a division by
// zero.
std::optional<Vec2> scaleToReach(const Node& node, Size size) {
    const Size content = node.getContentSize();
    if (content.width == 0 || content.height == 0) return {};
    return Vec2(size.width / content.width, size.height / content.height);
}

}  // namespace

void setContentWidth(Node& node, float width) {
    setContentLength(node, kHorizontal, width);
}

void setContentHeight(Node& node, float height) {
    setContentLength(node, kVertical, height);
}

void updateContentWidthWithMultiplier(Node& node, float multiplier) {
    setContentWidth(node, node.getContentSize().width * multiplier);
}

void changeAnchorPoint(Node& node, Vec2 anchorPoint) {
    // The box includes the scale, as the position does not. Going from a left to a middle anchor
    // on a box 100 wide moves the position by 50.
    const Vec2 shift = node.getBoundingBox().size.at(anchorPoint - node.getAnchorPoint());
    node.setAnchorPoint(anchorPoint);
    node.setPosition(node.getPosition() + shift);
}

void moveNodeByOffset(Node& node, float dx, float dy) {
    node.setPosition(node.getPosition() + Vec2(dx, dy));
}

void removeHorizontalBand(Node& node, float top, float height) {
    if (height <= 0) return;
    const float bottom = top - height;
    for (Node* child : node.getChildren()) {
        const Rect box = child->getBoundingBox();
        // The child lies across the band. The scale must be above zero because the band is divided
        // by it below.
        if (box.minY() < bottom + kTouching && box.maxY() > top + kTouching && child->getScaleY() > 0) {
            const float scale = child->getScaleY();
            // Converts the band to the child's own units. For a band from 100 down to 80 and a
            // child from 50 to 150 at scale 2, the band starts at 25 and is 10 tall there.
            removeHorizontalBand(*child, (top - box.minY()) / scale, height / scale);
            // The child got shorter around its anchor, which would raise its bottom edge; this
            // puts the edge back. With a middle anchor and a height of 20 that takes 10.
            moveNodeByOffset(*child, 0, -height * child->getAnchorPoint().y);
        } else if (box.minY() > bottom - kTouching) {
            moveNodeByOffset(*child, 0, -height);
        }
    }
    setContentHeight(node, node.getContentSize().height - height);
}

void insertHorizontalBand(Node& node, float at, float height) {
    if (height <= 0) return;
    for (Node* child : node.getChildren()) {
        const Rect box = child->getBoundingBox();
        // A child whose bottom edge is within the tolerance of `at` is not stretched but moves up
        // whole, in the branch below.
        if (box.minY() < at - kTouching && box.maxY() > at + kTouching && child->getScaleY() > 0) {
            const float scale = child->getScaleY();
            insertHorizontalBand(*child, (at - box.minY()) / scale, height / scale);
            // Growing around the anchor pushed the bottom edge down by this much.
            moveNodeByOffset(*child, 0, height * child->getAnchorPoint().y);
        } else if (box.minY() > at - kTouching) {
            moveNodeByOffset(*child, 0, height);
        }
    }
    setContentHeight(node, node.getContentSize().height + height);
}

float verticallyAlignVisibleChildrenAndUpdateHeight(Node& node, bool reverse, float spacing) {
    return stack(node, kVertical, reverse, spacing);
}

float horizontallyAlignVisibleChildrenAndUpdateWidth(Node& node, bool reverse, float spacing) {
    return stack(node, kHorizontal, reverse, spacing);
}

void verticallyAlignVisibleChildrenAndKeepHeight(Node& node, bool reverse) {
    spread(node, kVertical, reverse);
}

void horizontallyAlignVisibleChildrenAndKeepWidth(Node& node, bool reverse) {
    spread(node, kHorizontal, reverse);
}

void scaleNodeToMatchSize(Node& node, Size size) {
    if (const auto scale = scaleToReach(node, size)) node.setScale(scale->x, scale->y);
}

void scaleNodeToFitInsideSize(Node& node, Size size) {
    // The smaller factor keeps both sides within the size: 50 by 100 into 100 by 100 gives factors
    // 2 and 1, so the scale is 1.
    if (const auto scale = scaleToReach(node, size)) node.setScale(std::min(scale->x, scale->y));
}

void scaleNodeToCoverSize(Node& node, Size size) {
    // The larger factor leaves no gap: in the same case the scale is 2, and the height sticks out.
    if (const auto scale = scaleToReach(node, size)) node.setScale(std::max(scale->x, scale->y));
}
