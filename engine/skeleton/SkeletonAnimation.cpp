/*
 * Plays a skeleton's animations in a node and draws the result. `init` builds the skeleton and its
 * animation state, `update` advances them, and `draw` sends the triangles of one slot after
 * another. Drawing reads the bones' world matrices, so a placement changed by hand shows once
 * these have been worked out again.
 */
#include "engine/skeleton/SkeletonAnimation.h"

#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

Color4F operator*(const Color4F& left, const Color4F& right) {
    return {left.r * right.r, left.g * right.g, left.b * right.b, left.a * right.a};
}

}  // namespace

SkeletonAnimation* SkeletonAnimation::create(std::shared_ptr<const SkeletonData> data) {
    return createObjectFunction<SkeletonAnimation>(std::move(data));
}

bool SkeletonAnimation::init(std::shared_ptr<const SkeletonData> data) {
    if (!data) return false;
    // The state keeps a reference to the skeleton, so the skeleton must be built first.
    state_.emplace(skeleton_.emplace(std::move(data)));
    return true;
}

void SkeletonAnimation::advance(float dt) {
    const AutoManagedPtr alive(this);  // A listener may let go of the node.
    state_->update(dt);
}

void SkeletonAnimation::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

void SkeletonAnimation::update(float dt) {
    // While a hidden node is held back, its animation time stands still and its listeners are not
    // called.
    if (!updatesOnlyIfVisible_ || isVisibleInTree()) advance(dt);
}

void SkeletonAnimation::draw(Renderer& renderer, const Mat4& transform) {
    if (!renderer.isRecording()) return;

    const Color4F tint{Color4B(getDisplayedColor(), static_cast<std::uint8_t>(getDisplayedOpacity()))};
    std::vector<PosedVertex> posed;
    std::vector<Vertex> vertices;
    for (const int index : skeleton_->drawOrder) {
        const Slot& slot = skeleton_->slots[index];
        const Attachment* attachment = slot.attachment.get();
        if (!attachment || !attachment->region) continue;
        const Color4B color = (tint * slot.color * attachment->color).bytes();
        // Tested on the product of all three colours, so a fully transparent node, slot or picture
        // skips the posing.
        if (color.a == 0) continue;

        // `pose` replaces what `posed` held, so both vectors can be reused from slot to slot.
        attachment->pose(skeleton_->bones, slot.data->bone, posed);
        vertices.clear();
        for (const PosedVertex& vertex : posed) vertices.push_back({vertex.position, vertex.onPage, color});

        const Brush brush{attachment->region->page, slot.data->additive ? kBlendAdditive : kBlendPremultiplied,
                          getProgramState(), getGlobalZOrder()};
        renderer.drawTriangles(brush, vertices, attachment->getTriangles(), transform);
    }
}

}  // namespace engine
