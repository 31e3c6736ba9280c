#pragma once

#include <vector>

#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

namespace engine {

/// Plain coloured shapes in the node's own space. They stay until `clear`.
class DrawNode : public Node {
public:
    static DrawNode* create(float lineWidth = 2);

    explicit DrawNode(float lineWidth) : lineWidth_(lineWidth) {}

    /// A line of the node's line width.
    void drawLine(Vec2 from, Vec2 to, Color4F color) { drawSegment(from, to, lineWidth_ / 2, color); }
    /// A line with round ends, reaching `radius` to either side.
    void drawSegment(Vec2 from, Vec2 to, float radius, Color4F color);
    void drawDot(Vec2 centre, float radius, Color4F color) { drawSegment(centre, centre, radius, color); }
    void drawSolidRect(const Rect& rect, Color4F color);
    void drawRoundedRect(const Rect& rect, float cornerRadius, Color4F color);
    void clear() { shapes_.clear(); }
    /// What the shapes cover, in the node's own space; empty without shapes.
    Rect getShapesBounds() const;

    void draw(Renderer& renderer, const Mat4& transform) override;

private:
    /// A convex outline, anticlockwise.
    struct Shape {
        std::vector<Vec2> outline;
        Color4F color;
    };

    float lineWidth_;
    std::vector<Shape> shapes_;
};

}  // namespace engine
