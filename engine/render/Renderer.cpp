/*
 * Turns draw calls into entries of a DrawList: transformed points, indices, and batches that refer
 * to effects, scissors and stencils by index. The clips in force are plain indices which are
 * swapped for the length of a callback and then put back, so nested clips unwind by themselves.
 * Without a list the drawing calls record nothing, but the content of clips still runs.
 */
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/render/DrawList.h"
#include "engine/render/GLProgramCache.h"
#include "engine/render/TextureCache.h"

namespace engine {
namespace {

using Point = DrawList::Point;

// As many points as a 16-bit index can reach, 0 to 65535.
constexpr std::size_t kMaxPointsPerBatch = std::numeric_limits<std::uint16_t>::max() + 1;
// In a Quad's corner order: bottom left, bottom right, top left, then top left, bottom right, top
// right.
constexpr std::uint16_t kQuadIndices[] = {0, 1, 2, 2, 1, 3};
constexpr float kMinifiedTexelsPerPixel = 4.5f;

template <class Range, class Projection>
Rect boundsOf(const Range& items, Projection place) {
    // The range must not be empty, since its first item starts the box.
    Vec2 low = place(items.front());
    Vec2 high = low;
    for (const auto& item : items) {
        const Vec2 point = place(item);
        low = {std::min(low.x, point.x), std::min(low.y, point.y)};
        high = {std::max(high.x, point.x), std::max(high.y, point.y)};
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

Color4B premultiplied(Color4B color) {
    // Adding 127 rounds to the nearest step: 200 at alpha 128 gives 25727 / 255, which is 100.
    const auto scale = [&](std::uint8_t channel) { return static_cast<std::uint8_t>((channel * color.a + 127) / 255); };
    return color.a == 255 ? color : Color4B(scale(color.r), scale(color.g), scale(color.b), color.a);
}

float parallelogramArea(Vec2 side, Vec2 otherSide) {
    return std::abs(side.x * otherSide.y - side.y * otherSide.x);
}

// Compares the texels a triangle takes in with the pixels it covers. Both areas are those of
// parallelograms, twice the triangle's, so the factor cancels out. 100 by 100 texels shown on 40
// by 40 points at one pixel per point are minified, as 10000 exceeds 4.5 * 1600; at two pixels per
// point the limit is 28800 and they are not.
bool isMinified(const Point& a, const Point& b, const Point& c, const Texture& texture, float pixelsPerPoint) {
    const Size size = texture.getContentSize();
    const float texels = parallelogramArea(b.texCoord - a.texCoord, c.texCoord - a.texCoord) * size.width * size.height;
    const float points = parallelogramArea({b.x - a.x, b.y - a.y}, {c.x - a.x, c.y - a.y});
    return texels > kMinifiedTexelsPerPixel * points * pixelsPerPoint * pixelsPerPoint;
}

// Gives the index of a new effect, or kNone when the default program will do. The brush's own
// program takes precedence: the texture's separate alpha is then not handed over as a uniform
// here.
int addEffect(DrawList& list, const Brush& brush, std::span<const Vertex> vertices) {
    Texture* alpha = brush.texture ? brush.texture->getAlphaTexture() : nullptr;
    if (!brush.program && !alpha) return DrawList::kNone;

    const Rect texRect = boundsOf(vertices, [](const Vertex& vertex) { return vertex.texCoord; });
    if (brush.program) {
        list.effects.push_back({&brush.program->getGLProgram(), brush.program->getUniforms(), texRect});
    } else {
        GLProgram* program = GLProgramCache::get().getGLProgram(GLProgramCache::kSeparateAlpha);
        list.effects.push_back({program, {{"alphaTexture", AutoManagedPtr<Texture>(alpha)}}, texRect});
    }
    return static_cast<int>(list.effects.size()) - 1;
}

/// Sets a variable for the length of a drawing.
void drawWith(int& variable, int value, const Renderer::Drawing& drawing) {
    const int before = std::exchange(variable, value);
    drawing();
    variable = before;
}

}  // namespace

// Positions count upwards and texture coordinates downwards, so the lower corners take the
// texture's maxY.
Quad makeQuad(const Rect& rect, const Rect& texRect, Color4B color) {
    return {{
        {{rect.minX(), rect.minY()}, {texRect.minX(), texRect.maxY()}, color},
        {{rect.maxX(), rect.minY()}, {texRect.maxX(), texRect.maxY()}, color},
        {{rect.minX(), rect.maxY()}, {texRect.minX(), texRect.minY()}, color},
        {{rect.maxX(), rect.maxY()}, {texRect.maxX(), texRect.minY()}, color},
    }};
}

bool Renderer::wouldShow(const Rect& rect, const Mat4& transform) const {
    // A tilted transform has no simple box on the target, so its content counts as visible.
    return list_ && (!transform.isFlat() || transform.apply(rect).intersects(visibleArea()));
}

std::optional<Rect> Renderer::getVisibleAreaIn(const Mat4& transform) const {
    if (!list_) return std::nullopt;
    return transform.unapply(visibleArea());
}

float Renderer::getPixelsPerPoint() const {
    return list_ ? list_->pixelsPerPoint : 1;
}

Rect Renderer::visibleArea() const {
    // Scissors are stored in the target's space and already cut to the clips around them, so the
    // innermost one is enough.
    return scissor_ == DrawList::kNone ? Rect({}, list_->size) : list_->scissors[scissor_];
}

void Renderer::drawQuad(const Brush& brush, const Quad& quad, const Mat4& transform) {
    drawTriangles(brush, quad, kQuadIndices, transform);
}

void Renderer::drawTriangles(const Brush& brush, std::span<const Vertex> vertices,
                             std::span<const std::uint16_t> indices, const Mat4& transform) {
    if (!list_ || indices.size() < 3) return;
    DrawList& list = *list_;

    const std::size_t firstPoint = list.points.size();
    // With SourceAlpha as source factor the blending itself multiplies by alpha; doing it here as
    // well would darken the colour twice.
    const bool premultiply = brush.blend.source != BlendFactor::SourceAlpha;
    for (const Vertex& vertex : vertices) {
        const auto [x, y] = transform.apply(vertex.position);
        const float z = transform.m[2] * vertex.position.x + transform.m[6] * vertex.position.y + transform.m[14];
        list.points.push_back({x, y, z, vertex.texCoord, premultiply ? premultiplied(vertex.color) : vertex.color});
    }

    // What cannot be seen is dropped here, so that its picture is never decoded.
    const auto points = std::span(list.points).subspan(firstPoint);
    const Rect bounds = boundsOf(points, [](const Point& point) { return Vec2(point.x, point.y); });
    // The new points are the only thing recorded so far, so cutting them off again undoes the
    // whole call. Effects and batches must therefore be added after this test.
    if (transform.isFlat() && !bounds.intersects(visibleArea())) {
        list.points.resize(firstPoint);
        return;
    }

    Texture& texture = brush.texture ? *brush.texture : TextureCache::get().getWhiteTexture();
    const DrawList::Material material{
        .texture = &texture,
        .blend = brush.blend,
        .globalZOrder = brush.globalZOrder,
        .effect = addEffect(list, brush, vertices),
        .scissor = scissor_,
        .stencil = stencil_,
        .minified =
            isMinified(points[indices[0]], points[indices[1]], points[indices[2]], texture, list.pixelsPerPoint),
    };

    // While a stencil's shape is drawn, its triangles go to that stencil instead of the visible
    // batches.
    auto& batches = shapeOf_ == DrawList::kNone ? list.batches : list.stencils[shapeOf_].shape;
    const auto goesOn = [&](const DrawList::Batch& last) {
        // A batch is one unbroken run of indices. A stencil's shape drawn in between puts its own
        // indices into the same list, and the batch before it cannot go on. The point count
        // already includes this call's points.
        return last.material == material && last.firstIndex + last.indexCount == list.indices.size() &&
               list.points.size() - last.firstPoint <= kMaxPointsPerBatch;
    };
    if (batches.empty() || !goesOn(batches.back())) {
        batches.push_back({material, &texture, firstPoint, list.indices.size()});
    }

    DrawList::Batch& batch = batches.back();
    batch.translucent =
        batch.translucent || std::ranges::any_of(points, [](const Point& point) { return point.color.a < 255; });
    // Indices count from the batch's first point. A second quad joining a batch of one gets offset
    // 4, which makes its indices 4, 5, 6, 6, 5, 7. The limit checked above keeps the sums within
    // 16 bits.
    const std::size_t offset = firstPoint - batch.firstPoint;
    for (const std::uint16_t index : indices) list.indices.push_back(static_cast<std::uint16_t>(offset + index));
    batch.indexCount += indices.size();
}

void Renderer::drawAhead(Texture& texture) {
    if (list_) list_->drawnAhead.emplace_back(&texture);
}

void Renderer::clipToRect(const Rect& rect, const Mat4& transform, const Drawing& content) {
    // The content may do more than draw, so it runs even when nothing is recorded.
    if (!list_) return content();

    // Intersecting with the area visible so far makes nested clips narrow one another.
    list_->scissors.push_back(transform.apply(rect).intersection(visibleArea()));
    drawWith(scissor_, static_cast<int>(list_->scissors.size()) - 1, content);
}

void Renderer::clipToStencil(Stencil stencil, const Drawing& shape, const Drawing& content) {
    if (!list_) return content();

    const int index = static_cast<int>(list_->stencils.size());
    // Remembers the stencil around it, which stays in force while the shape is drawn; only the
    // content is drawn under the new one. Both are known by index, as the list may grow during the
    // callbacks.
    list_->stencils.push_back({stencil, stencil_});
    drawWith(shapeOf_, index, shape);
    drawWith(stencil_, index, content);
}

}  // namespace engine
