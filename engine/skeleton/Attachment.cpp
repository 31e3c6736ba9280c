/*
 * Turns pictures into vertices in the skeleton's space, paired with their places on the atlas
 * page. A region attachment yields four corners moved by one bone; a mesh yields its shape's
 * vertices, each moved by the slot's bone or by a weighted set of bones. Triangle indices rely on
 * the order in which `pose` pushes the vertices.
 */
#include "engine/skeleton/Attachment.h"

#include "engine/skeleton/Skeleton.h"

namespace engine {
namespace {

// Copies as the concrete type, so a mesh copy shares its `shape` with the original.
template <class Kind>
std::shared_ptr<Attachment> copyShowing(const Kind& original, const AtlasRegion& region) {
    auto copy = std::make_shared<Kind>(original);
    copy->name = region.name;
    copy->region = region;
    return copy;
}

}  // namespace

std::shared_ptr<Attachment> RegionAttachment::withRegion(const AtlasRegion& other) const {
    return copyShowing(*this, other);
}

void RegionAttachment::pose(std::span<const Bone> bones, int bone, std::vector<PosedVertex>& vertices) const {
    const Size original = region->originalSize;
    const Size shown = size.isEmpty() ? original : size;
    const Mat4 toSkeleton = bones[bone].world * placement.toMatrix() *
                            Mat4::scaling(shown.width / original.width, shown.height / original.height);
    // The origin is the centre of the untrimmed picture. With an original size of 100 by 80 and an
    // offset of (10, 5), the stored part starts at (-40, -35).
    const Vec2 bottomLeft = region->offset - original.center();

    vertices.clear();
    for (const Vec2 corner : {anchor::kBottomLeft, anchor::kBottomRight, anchor::kTopRight, anchor::kTopLeft}) {
        vertices.push_back(
            {toSkeleton.apply(bottomLeft + region->size.at(corner)), region->toPage({corner.x, 1 - corner.y})});
    }
}

std::span<const std::uint16_t> RegionAttachment::getTriangles() const {
    static constexpr std::uint16_t kQuad[] = {0, 1, 2, 2, 3, 0};
    return kQuad;
}

std::shared_ptr<Attachment> MeshAttachment::withRegion(const AtlasRegion& other) const {
    return copyShowing(*this, other);
}

void MeshAttachment::pose(std::span<const Bone> bones, int bone, std::vector<PosedVertex>& vertices) const {
    vertices.clear();
    for (const Vertex& vertex : shape->vertices) {
        // The sum is not normalised, so the weights should add up to 1: with 0.75 and 0.25, places
        // at (10, 0) and (20, 0) give (12.5, 0).
        Vec2 position = vertex.influences.empty() ? bones[bone].world.apply(vertex.position) : Vec2();
        for (const Influence& influence : vertex.influences) {
            position += bones[influence.bone].world.apply(influence.position) * influence.weight;
        }
        vertices.push_back({position, region->toPage(vertex.uv)});
    }
}

}  // namespace engine
