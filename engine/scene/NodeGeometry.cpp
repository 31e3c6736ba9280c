/*
 * Builds a node's matrix from its position, scale, turn, skew and anchor, and converts points and
 * rectangles between node, parent and world. Setters just mark the matrix stale, and
 * getNodeToParentTransform rebuilds it when next asked. World matrices are not cached but
 * multiplied up the chain of parents on each call, so moving a node needs no notice to those below
 * it. Touch tests go the other way, taking the world point into the node's space.
 */
#include <cmath>

#include "engine/input/Touch.h"
#include "engine/scene/Node.h"

namespace engine {

namespace {

/// Where every point lands in a node that is scaled to nothing: outside anything that could be touched.
constexpr Vec2 kNowhere{-1e6f, -1e6f};

Mat4 skewing(Vec2 degrees) {
    Mat4 skew;
    // Entry 4 is the x gained per unit of y, and entry 1 the y gained per unit of x. At 45 degrees
    // in x the tangent is 1, so (0, 10) moves to (10, 10).
    skew.m[4] = std::tan(toRadians(degrees.x));
    skew.m[1] = std::tan(toRadians(degrees.y));
    return skew;
}

}  // namespace

void Node::setPosition(Vec2 position) {
    position_ = position;
    transformIsStale_ = true;
}

void Node::setScale(float x, float y) {
    scale_ = {x, y};
    transformIsStale_ = true;
}

void Node::setRotation(float degrees) {
    rotation_ = degrees;
    transformIsStale_ = true;
}

void Node::setRotationY(float degrees) {
    rotationY_ = degrees;
    transformIsStale_ = true;
}

void Node::setSkewX(float degrees) {
    skew_.x = degrees;
    transformIsStale_ = true;
}

void Node::setSkewY(float degrees) {
    skew_.y = degrees;
    transformIsStale_ = true;
}

void Node::setAnchorPoint(Vec2 anchorPoint) {
    anchorPoint_ = anchorPoint;
    transformIsStale_ = true;
}

void Node::setIgnoreAnchorPointForPosition(bool ignore) {
    ignoresAnchorPoint_ = ignore;
    transformIsStale_ = true;
}

void Node::setContentSize(Size size) {
    contentSize_ = size;
    // The anchor is a fraction of the size, so a new size moves the pivot and with it the whole
    // matrix.
    transformIsStale_ = true;
}

void Node::loadFromDict(const ValueMap& dict, float scale) {
    const auto number = [&dict](std::string_view key, float fallback, float factor = 1) {
        const auto found = dict.find(key);
        // The factor applies to what the dictionary gives, not to the fallback, which is in scaled
        // units already. With a scale of 2 an x of 10 becomes 20, and a later load without x
        // leaves it at 20.
        return found != dict.end() ? found->second.asFloat() * factor : fallback;
    };
    const auto integer = [&dict](std::string_view key, int fallback) {
        const auto found = dict.find(key);
        return found != dict.end() ? found->second.asInt() : fallback;
    };

    setPosition(number("x", position_.x, scale), number("y", position_.y, scale));
    // A second spelling of the same values, which wins where both are present; where it is absent,
    // the position just set stays.
    setPosition(number("positionX", position_.x, scale), number("positionY", position_.y, scale));
    setScale(number("scaleX", scale_.x), number("scaleY", scale_.y));
    setSkewX(number("skewX", skew_.x));
    setSkewY(number("skewY", skew_.y));
    setContentSize({number("contSizeX", contentSize_.width, scale), number("contSizeY", contentSize_.height, scale)});
    // A missing anchor, colour or opacity is reset to its default, unlike the position and scale,
    // which keep their current values.
    setAnchorPoint({number("anchorX", 0), number("anchorY", 0)});
    setRotation(number("rotation", rotation_));
    setLocalZOrder(integer("zOrder", localZOrder_));
    setVertexZ(number("vertexZ", vertexZ_));
    setColor(Color3B(integer("colorR", 255), integer("colorG", 255), integer("colorB", 255)));
    setOpacity(integer("opacity", kOpaque));
}

const Mat4& Node::getNodeToParentTransform() const {
    if (!transformIsStale_) return transform_;
    transformIsStale_ = false;

    // Nearly every node only turns in the plane and scales, which needs no product of matrices.
    const float sine = rotation_ != 0 ? std::sin(toRadians(rotation_)) : 0;
    const float cosine = rotation_ != 0 ? std::cos(toRadians(rotation_)) : 1;
    // When the node is flipped, the scale has to act before the turn about the vertical axis, so
    // it is left out here and multiplied in last below.
    const Vec2 planeScale = rotationY_ == 0 ? scale_ : Vec2(1, 1);
    transform_ = {};
    transform_.m[0] = cosine * planeScale.x;
    // The minus sign makes positive angles clockwise: at 90 degrees (1, 0) goes to (0, -1).
    transform_.m[1] = -sine * planeScale.x;
    transform_.m[4] = sine * planeScale.y;
    transform_.m[5] = cosine * planeScale.y;
    if (rotationY_ != 0) {
        transform_ = transform_ * Mat4::rotationY(toRadians(rotationY_)) * Mat4::scaling(scale_.x, scale_.y);
    }
    if (skew_ != Vec2()) transform_ = transform_ * skewing(skew_);

    // Then move the anchor point, wherever that has put it, to the position.
    const Vec2 pivot = getAnchorPointInPoints();
    // Computed while the matrix has no translation yet. A size of 100 by 50 anchored at its middle
    // has its pivot at (50, 25); scaled by 2 that lands on (100, 50), so a position of (200, 100)
    // needs an offset of (100, 50).
    const Vec2 offset = (ignoresAnchorPoint_ ? position_ + pivot : position_) - transform_.apply(pivot);
    transform_.m[12] = offset.x;
    transform_.m[13] = offset.y;
    // Cancels the depth the pivot gained, so a flipped node turns about its anchor point.
    transform_.m[14] = -(transform_.m[2] * pivot.x + transform_.m[6] * pivot.y);
    return transform_;
}

Mat4 Node::getNodeToWorldTransform() const {
    return parent_ ? parent_->getNodeToWorldTransform() * getNodeToParentTransform() : getNodeToParentTransform();
}

Vec2 Node::convertToWorldSpace(Vec2 point) const {
    return getNodeToWorldTransform().apply(point);
}

Vec2 Node::convertToNodeSpace(Vec2 worldPoint) const {
    // Undoes the flat part only, so that a point of the screen finds the spot that is seen there on a turned card.
    const Mat4 toWorld = getNodeToWorldTransform();
    const float* m = toWorld.m;
    const float determinant = m[0] * m[5] - m[4] * m[1];
    // Zero when either scale is zero, here or in an ancestor, and then there is no way back from
    // world to node.
    if (determinant == 0) return kNowhere;
    const Vec2 offset = worldPoint - Vec2(m[12], m[13]);
    // The inverse of the two by two part. With a scale of 2 and the origin at (100, 50), the world
    // point (120, 70) is offset by (20, 20), the determinant is 4, and the result is (10, 10).
    return Vec2(m[5] * offset.x - m[4] * offset.y, m[0] * offset.y - m[1] * offset.x) / determinant;
}

Vec2 Node::convertToOtherNodeSpace(const Node& other, Vec2 point) const {
    return other.convertToNodeSpace(convertToWorldSpace(point));
}

Rect Node::getBoundingBox() const {
    return getNodeToParentTransform().apply(Rect({}, contentSize_));
}

Rect Node::getWorldBoundingBox() const {
    return getNodeToWorldTransform().apply(Rect({}, contentSize_));
}

Vec2 Node::getWorldPosition() const {
    return convertToWorldSpace(getAnchorPointInPoints());
}

Vec2 Node::getWorldScale() const {
    const Vec2 above = parent_ ? parent_->getWorldScale() : Vec2(1, 1);
    // Multiplies the plain scales and leaves out rotation and skew, so the factors belong to the
    // nodes' own axes.
    return {above.x * scale_.x, above.y * scale_.y};
}

bool Node::isPointInRect(Vec2 worldPoint) const {
    // A node of no size holds no point, not even the one where it sits: an empty touch area means "anywhere".
    if (contentSize_.width <= 0 || contentSize_.height <= 0) return false;
    // Tested in the node's own space, so a turned node is hit within its true outline, not its
    // bounding box.
    return Rect({}, contentSize_).contains(convertToNodeSpace(worldPoint));
}

bool Node::isBeingTouched(const Touch& touch) const {
    return isPointInRect(touch.getLocation());
}

}  // namespace engine
