#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/render/ProgramState.h"
#include "engine/render/Renderer.h"

namespace engine {

/// A recorded picture: what a Renderer writes and the Rasterizer reads. It holds everything that it shows, so it can
/// wait for as long as nobody needs its pixels.
struct DrawList {
    static constexpr int kNone = -1;

    /// A vertex in the scene's space, as the vertex shader takes it.
    struct Point {
        float x, y, z;
        Vec2 texCoord;
        Color4B color;
    };

    /// A program other than the default, with the values that its uniforms had when it was drawn with.
    struct Effect {
        AutoManagedPtr<GLProgram> program;
        std::vector<ProgramState::Uniform> uniforms;
        /// The part of the texture that the triangles cover.
        Rect texRect;
    };

    /// All that must be equal for triangles to share a draw call.
    struct Material {
        Texture* texture = nullptr;
        BlendFunc blend;
        float globalZOrder = 0;
        int effect = kNone;
        int scissor = kNone;
        int stencil = kNone;
        /// Drawn at under half its size, where plain filtering would sparkle.
        bool minified = false;

        bool operator==(const Material&) const = default;
    };

    /// One draw call. Its indices count from its first point.
    struct Batch {
        Material material;
        AutoManagedPtr<Texture> heldTexture;
        std::size_t firstPoint = 0;
        std::size_t firstIndex = 0;
        std::size_t indexCount = 0;
        /// Some point's colour lets what lies under it show through.
        bool translucent = false;
    };

    struct Stencil {
        Renderer::Stencil mode;
        int outer = kNone;
        std::vector<Batch> shape;
    };

    /// The target's size in points.
    Size size;
    float pixelsPerPoint = 1;
    /// How far above the target's centre the eye is. Nothing for a view without perspective.
    std::optional<float> eyeDistance;

    std::vector<Point> points;
    std::vector<std::uint16_t> indices;
    std::vector<Batch> batches;
    std::vector<Effect> effects;
    std::vector<Rect> scissors;
    std::vector<Stencil> stencils;
    /// Textures to draw into with the frame, though it does not show them.
    std::vector<AutoManagedPtr<Texture>> drawnAhead;

    /// Empties the list and keeps its memory for the next frame.
    void clear() {
        points.clear();
        indices.clear();
        batches.clear();
        effects.clear();
        scissors.clear();
        stencils.clear();
        drawnAhead.clear();
    }
};

}  // namespace engine
