/*
 * Keeps filled shapes as convex outlines and turns them into triangles at each draw. Segments and
 * rectangles are both built from arcs that run counterclockwise, the direction that the edge
 * smoothing relies on to tell outside from inside.
 */
#include "engine/render/DrawNode.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Tint.h"

namespace engine {
namespace {

constexpr int kStepsPerQuarterTurn = 12;

// A quarter turn takes 12 steps of 7.5 degrees, so a half turn yields 25 points. Repeated points
// are skipped because an edge without length has no normal; with radius 0 the whole arc becomes
// one corner.
void addArc(std::vector<Vec2>& outline, Vec2 centre, float radius, float fromAngle, int quarterTurns) {
    for (int step = 0; step <= quarterTurns * kStepsPerQuarterTurn; ++step) {
        const Vec2 point = centre + Vec2(radius, 0).rotated(fromAngle + step * (kPi / 2 / kStepsPerQuarterTurn));
        if (outline.empty() || outline.back() != point) outline.push_back(point);
    }
}

// Points to the right of the direction of travel, which is outside for a counterclockwise outline:
// going along +x gives (0, -1).
Vec2 outwardNormal(Vec2 from, Vec2 to) {
    return Vec2(to.y - from.y, from.x - to.x).normalized();
}

/// Fills a convex outline. Its edge fades out over one pixel, which smooths it.
void fill(Renderer& renderer, const Brush& brush, const std::vector<Vec2>& outline, Color4B color,
          const Mat4& transform) {
    // Pixels per unit of the outline, measured along its x axis. At a scale of 2, half a pixel is
    // 0.25 units.
    const float scale = std::hypot(transform.m[0], transform.m[1]) * renderer.getPixelsPerPoint();
    if (scale == 0) return;

    const int count = static_cast<int>(outline.size());
    std::vector<Vertex> vertices;
    std::vector<std::uint16_t> indices;
    const auto addTriangle = [&](auto... corners) { (indices.push_back(corners % (2 * count)), ...); };
    for (int i = 0; i < count; ++i) {
        const Vec2 before = outwardNormal(outline[(i + count - 1) % count], outline[i]);
        const Vec2 after = outwardNormal(outline[i], outline[(i + 1) % count]);
        // Dividing by 1 + dot shifts both adjoining edges by exactly half a pixel. The lower bound
        // of 1 keeps corners sharper than a right angle from shooting far out.
        const Vec2 halfPixel = (before + after) / std::max(1 + before.dot(after), 1.f) * (0.5f / scale);
        vertices.push_back({outline[i] - halfPixel, {}, color});
        vertices.push_back({outline[i] + halfPixel, {}, {color.rgb(), 0}});

        // Even vertices are inner and opaque as the colour, odd ones outer and clear. Two
        // triangles per edge form the fading rim, and a fan from vertex 0 fills the middle. The
        // modulo joins the last edge to the first: with 4 points, index 9 becomes 1.
        const int inner = 2 * i, outer = inner + 1;
        addTriangle(inner, outer, outer + 2);
        addTriangle(inner, outer + 2, inner + 2);
        if (i >= 2) addTriangle(0, inner - 2, inner);
    }
    renderer.drawTriangles(brush, vertices, indices, transform);
}

}  // namespace

DrawNode* DrawNode::create(float lineWidth) {
    return makeAutoreleased<DrawNode>(lineWidth);
}

// Two half circles, round `to` and then round `from`; the straight sides are the edges that join
// them.
void DrawNode::drawSegment(Vec2 from, Vec2 to, float radius, Color4F color) {
    const float heading = std::atan2(to.y - from.y, to.x - from.x);
    Shape& shape = shapes_.emplace_back(Shape{.color = color});
    addArc(shape.outline, to, radius, heading - kPi / 2, 2);
    addArc(shape.outline, from, radius, heading + kPi / 2, 2);
}

void DrawNode::drawSolidRect(const Rect& rect, Color4F color) {
    drawRoundedRect(rect, 0, color);
}

void DrawNode::drawRoundedRect(const Rect& rect, float cornerRadius, Color4F color) {
    // The radius is at most half the shorter side. A 100 by 20 rectangle with radius 30 gets 10,
    // and its arc centres span 80 by 0.
    const float radius = std::min({cornerRadius, rect.size.width / 2, rect.size.height / 2});
    const Rect centres(rect.origin + Vec2(radius, radius), rect.size - Size(radius, radius) * 2);

    Shape& shape = shapes_.emplace_back(Shape{.color = color});
    float angle = 0;
    for (const Vec2 corner : {anchor::kTopRight, anchor::kTopLeft, anchor::kBottomLeft, anchor::kBottomRight}) {
        addArc(shape.outline, centres.origin + centres.size.at(corner), radius, angle, 1);
        angle += kPi / 2;
    }
}

Rect DrawNode::getShapesBounds() const {
    if (shapes_.empty() || shapes_.front().outline.empty()) return {};
    // Starting from a real point keeps the origin out of the bounds.
    Vec2 low = shapes_.front().outline.front();
    Vec2 high = low;
    for (const Shape& shape : shapes_) {
        for (const Vec2 point : shape.outline) {
            low = {std::min(low.x, point.x), std::min(low.y, point.y)};
            high = {std::max(high.x, point.x), std::max(high.y, point.y)};
        }
    }
    return {low, Size(high.x - low.x, high.y - low.y)};
}

void DrawNode::draw(Renderer& renderer, const Mat4& transform) {
    if (!renderer.isRecording()) return;

    const Brush brush{.program = getProgramState(), .globalZOrder = getGlobalZOrder()};
    // The tint is applied at each draw, so the stored shapes keep their own colours.
    for (const Shape& shape : shapes_)
        fill(renderer, brush, shape.outline, tinted(shape.color, tintOf(*this)), transform);
}

}  // namespace engine
