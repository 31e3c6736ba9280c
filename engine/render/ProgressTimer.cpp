/*
 * Draws part of a sprite's picture by cutting a polygon out of the unit square and mapping its
 * points to both the timer's area and the sprite's texture coordinates. The sprite is held but not
 * added as a child, so the timer passes colour and opacity on to it by hand and reads its tint and
 * brush when drawing.
 */
#include "engine/render/ProgressTimer.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Renderer.h"
#include "engine/render/Tint.h"

// The visible part is worked out in the unit square, as a fan around its first point.

namespace engine {
namespace {

using Fan = std::vector<Vec2>;

/// The stretch of one axis that a bar covers: centred on the midpoint, but pushed back inside the picture.
std::pair<float, float> barSpan(float progress, float midpoint, float changeRate) {
    // A change rate of 0 gives the full length 1, a rate of 1 gives the progress itself. At
    // progress 0.4 and rate 1, midpoint 0.5 covers 0.3 to 0.7, while midpoint 0.9 would start at
    // 0.7 and is pushed back to cover 0.6 to 1.
    const float length = std::clamp(mix(1.f, progress, changeRate), 0.f, 1.f);
    const float start = std::clamp(midpoint - length / 2, 0.f, 1 - length);
    return {start, start + length};
}

Fan bar(float progress, Vec2 midpoint, Vec2 changeRate) {
    const auto [left, right] = barSpan(progress, midpoint.x, changeRate.x);
    const auto [bottom, top] = barSpan(progress, midpoint.y, changeRate.y);
    return {{left, bottom}, {right, bottom}, {right, top}, {left, top}};
}

/// Where a clock hand at this angle from twelve o'clock leaves the square.
Vec2 edgeAt(float angle, Vec2 centre) {
    const Vec2 hand{std::sin(angle), std::cos(angle)};
    // How far the hand can go along one axis before it meets side 1 (moving up) or side 0 (moving
    // down). An axis it does not move along answers infinity, so the other axis decides.
    const auto reach = [](float from, float step) { return step == 0 ? INFINITY : ((step > 0) - from) / step; };
    return centre + hand * std::min(reach(centre.x, hand.x), reach(centre.y, hand.y));
}

Fan clockwiseSweep(float progress, Vec2 centre) {
    const float sweep = progress * 2 * kPi;
    Fan fan{centre, {centre.x, 1}};
    // Adds the corners that the hand has already passed. From the middle, progress 0.25 is a sweep
    // of 90 degrees: the top right corner at 45 is in, the bottom right at 135 is not, and the fan
    // ends at (1, 0.5).
    for (const Vec2 corner : {anchor::kTopRight, anchor::kBottomRight, anchor::kBottomLeft, anchor::kTopLeft}) {
        const float angle = std::atan2(corner.x - centre.x, corner.y - centre.y);
        // atan2 gives negative angles left of twelve o'clock; a full turn is added so that they
        // compare with the sweep.
        if ((angle < 0 ? angle + 2 * kPi : angle) < sweep) fan.push_back(corner);
    }
    fan.push_back(edgeAt(sweep, centre));
    return fan;
}

Fan anticlockwiseSweep(float progress, Vec2 centre) {
    // Sweeps clockwise around the mirrored centre, then mirrors the points back.
    Fan fan = clockwiseSweep(progress, {1 - centre.x, centre.y});
    for (Vec2& point : fan) point.x = 1 - point.x;
    return fan;
}

}  // namespace

ProgressTimer* ProgressTimer::create(Sprite* sprite) {
    auto* timer = makeAutoreleased<ProgressTimer>();
    timer->setSprite(sprite);
    return timer;
}

ProgressTimer::ProgressTimer() {
    setAnchorPoint(anchor::kCenter);
}

void ProgressTimer::setSprite(Sprite* sprite) {
    sprite_ = sprite;
    if (!sprite) return;

    setContentSize(sprite->getContentSize());
    const Node* parent = getParent();
    // The sprite misses the parent's cascade, so one set after the timer joined its parent has to
    // catch up here.
    if (parent && parent->isCascadeOpacityEnabled()) sprite->updateDisplayedOpacity(parent->getDisplayedOpacity());
}

void ProgressTimer::setPercentage(float percentage) {
    // Written as a test for more than 0, so that NaN ends up as 0 too.
    percentage_ = percentage > 0 ? std::min(percentage, 100.f) : 0;
}

void ProgressTimer::setMidpoint(Vec2 midpoint) {
    midpoint_ = {std::clamp(midpoint.x, 0.f, 1.f), std::clamp(midpoint.y, 0.f, 1.f)};
}

void ProgressTimer::setColor(Color3B color) {
    if (sprite_) sprite_->setColor(color);
    Node::setColor(color);
}

void ProgressTimer::setOpacity(int opacity) {
    if (sprite_) sprite_->setOpacity(opacity);
    Node::setOpacity(opacity);
}

void ProgressTimer::updateDisplayedOpacity(int parentOpacity) {
    if (sprite_) sprite_->updateDisplayedOpacity(parentOpacity);
    Node::updateDisplayedOpacity(parentOpacity);
}

void ProgressTimer::draw(Renderer& renderer, const Mat4& transform) {
    if (!renderer.isRecording() || !sprite_ || percentage_ == 0) return;

    const float progress = percentage_ / 100;
    const Fan fan = type_ == Type::Bar ? bar(progress, midpoint_, barChangeRate_)
                    : reverse_         ? anticlockwiseSweep(progress, midpoint_)
                                       : clockwiseSweep(progress, midpoint_);

    std::vector<Vertex> vertices;
    for (const Vec2 place : fan) {
        vertices.push_back({getContentSize().at(place), sprite_->texCoordAt(place), tintOf(*sprite_)});
    }
    std::vector<std::uint16_t> indices;
    // Each triangle joins the centre to two neighbouring points: four points give 0, 1, 2 and 0,
    // 2, 3.
    for (std::uint16_t last = 2; last < fan.size(); ++last) {
        indices.insert(indices.end(), {0, static_cast<std::uint16_t>(last - 1), last});
    }

    Brush brush = sprite_->getBrush();
    brush.globalZOrder = getGlobalZOrder();
    // The sprite's own program stays in the brush unless the timer has one.
    if (getProgramState()) brush.program = getProgramState();
    renderer.drawTriangles(brush, vertices, indices, transform);
}

}  // namespace engine
