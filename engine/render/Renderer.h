#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>

#include "engine/core/Color.h"
#include "engine/core/Mat4.h"
#include "engine/render/BlendFunc.h"

namespace engine {

class ProgramState;
class Texture;
struct DrawList;

struct Vertex {
    Vec2 position;
    /// (0, 0) is the texture's top left corner and (1, 1) its bottom right.
    Vec2 texCoord;
    /// Not multiplied by its alpha: the renderer does that where the blend function calls for it.
    Color4B color;
};

/// Bottom left, bottom right, top left, top right.
using Quad = std::array<Vertex, 4>;

/// The quad that shows the part `texRect` of a texture (in texture coordinates) over `rect`.
Quad makeQuad(const Rect& rect, const Rect& texRect, Color4B color);

/// What triangles are painted with, and when.
struct Brush {
    /// Null for plain colour.
    Texture* texture = nullptr;
    BlendFunc blend;
    /// Null for the default program.
    const ProgramState* program = nullptr;
    /// Lower is drawn earlier; equals keep the order in which they were given.
    float globalZOrder = 0;
};

/// What nodes draw into. It only records: triangles that follow one another with the same brush are joined into one
/// batch, and the batches are rasterised later, sorted by global z order. A clip holds for everything drawn inside it,
/// wherever the sorting puts it.
class Renderer {
public:
    using Drawing = std::function<void()>;

    struct Stencil {
        /// Pixels of the shape count only when their alpha is above this. At 1 its whole triangles count.
        float alphaThreshold = 1;
        /// Shows what lies outside the shape.
        bool inverted = false;
    };

    /// Walks a frame that nobody will see: whatever is drawn is dropped.
    Renderer() = default;
    explicit Renderer(DrawList& list) : list_(&list) {}

    /// False while a frame is only walked. A node can then skip building its triangles.
    bool isRecording() const { return list_ != nullptr; }
    /// False when nothing inside the rectangle would be seen, because it is off the target or clipped away.
    bool wouldShow(const Rect& rect, const Mat4& transform) const;
    /// The upright box, in the space that `transform` leads from, around what can be seen: the target, or the clip in
    /// force. Nothing while the frame is only walked, or where the space is tilted out of the screen's.
    std::optional<Rect> getVisibleAreaIn(const Mat4& transform) const;
    /// How many pixels of the target one point of the scene covers.
    float getPixelsPerPoint() const;

    void drawQuad(const Brush& brush, const Quad& quad, const Mat4& transform);
    void drawTriangles(const Brush& brush, std::span<const Vertex> vertices, std::span<const std::uint16_t> indices,
                       const Mat4& transform);

    /// Has what waits to be drawn into the texture drawn with this frame, which does not show it, so that a later frame
    /// can show it without waiting for it to be drawn.
    void drawAhead(Texture& texture);

    /// Shows what `content` draws only within the upright box around `rect`. Clips of both kinds nest.
    void clipToRect(const Rect& rect, const Mat4& transform, const Drawing& content);
    /// Shows what `content` draws only within what `shape` draws.
    void clipToStencil(Stencil stencil, const Drawing& shape, const Drawing& content);

private:
    Rect visibleArea() const;

    DrawList* list_ = nullptr;
    /// Indices into the list, or -1: the clips in force, and the stencil whose shape is being drawn.
    int scissor_ = -1;
    int stencil_ = -1;
    int shapeOf_ = -1;
};

}  // namespace engine
