#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/skeleton/Atlas.h"
#include "engine/skeleton/Placement.h"

namespace engine {

struct Bone;

struct PosedVertex {
    Vec2 position;  ///< In the skeleton's space.
    Vec2 onPage;    ///< Fractions of the atlas page, from its top left.
};

/// A picture that a slot can show. One without a region draws nothing, and only says where a picture would go.
class Attachment {
public:
    virtual ~Attachment() = default;

    /// The same shape in the same place, showing another picture and named after it.
    virtual std::shared_ptr<Attachment> withRegion(const AtlasRegion& other) const = 0;

    /// Replaces `vertices` with the corners of the picture as it hangs on `bones[bone]`. It must have a region.
    virtual void pose(std::span<const Bone> bones, int bone, std::vector<PosedVertex>& vertices) const = 0;
    /// Three indices of those vertices for each triangle.
    virtual std::span<const std::uint16_t> getTriangles() const = 0;

    std::string name;
    std::optional<AtlasRegion> region;
    Color4F color;
};

using AttachmentPtr = std::shared_ptr<const Attachment>;

/// A rigid rectangle.
class RegionAttachment final : public Attachment {
public:
    std::shared_ptr<Attachment> withRegion(const AtlasRegion& other) const override;
    void pose(std::span<const Bone> bones, int bone, std::vector<PosedVertex>& vertices) const override;
    std::span<const std::uint16_t> getTriangles() const override;

    Placement placement;  ///< Of its centre.
    Size size;            ///< What the untrimmed picture is stretched to; empty for the picture's own size.
};

/// Triangles that bend with several bones.
class MeshAttachment final : public Attachment {
public:
    struct Influence {
        int bone = 0;
        Vec2 position;  ///< Of the vertex, on that bone.
        float weight = 0;
    };
    struct Vertex {
        Vec2 position;  ///< On the slot's bone, which alone moves a vertex without influences.
        Vec2 uv;
        std::vector<Influence> influences;
    };
    struct Shape {
        std::vector<Vertex> vertices;
        std::vector<std::uint16_t> triangles;
    };

    std::shared_ptr<Attachment> withRegion(const AtlasRegion& other) const override;
    void pose(std::span<const Bone> bones, int bone, std::vector<PosedVertex>& vertices) const override;
    std::span<const std::uint16_t> getTriangles() const override { return shape->triangles; }

    std::shared_ptr<const Shape> shape;  ///< Shared by all meshes made from one template.
};

}  // namespace engine
