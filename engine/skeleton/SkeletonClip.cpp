/*
 * Poses a skeleton from keyed timelines, writing straight into its bones, slots and draw order.
 * Offsets are summed onto the setup pose, so all playing clips must be rewound before the first is
 * added: a later rewind would wipe the shares already summed on the same bones and slots. Pictures
 * are replaced, not summed, so the last clip to switch them wins.
 */
#include "engine/skeleton/SkeletonClip.h"

#include "engine/skeleton/Skeleton.h"

namespace engine {

void SkeletonClip::rewind(Skeleton& skeleton) const {
    for (const BoneTimelines& keyed : bones) {
        Bone& bone = skeleton.bones[keyed.bone];
        bone.local = bone.data->setup;
    }
    for (const SlotTimelines& keyed : slots) {
        Slot& slot = skeleton.slots[keyed.slot];
        if (!keyed.alpha.isEmpty()) slot.color = slot.data->color;
        if (!keyed.attachment.isEmpty()) slot.attachment = skeleton.findAttachment(keyed.slot, slot.data->attachment);
    }
    if (!drawOrder.isEmpty()) skeleton.resetDrawOrder();
}

void SkeletonClip::add(Skeleton& skeleton, float time, float share) const {
    for (const BoneTimelines& keyed : bones) {
        Bone& bone = skeleton.bones[keyed.bone];
        if (!keyed.position.isEmpty()) bone.local.position += keyed.position.valueAt(time) * share;
        if (!keyed.rotation.isEmpty()) bone.local.rotation += keyed.rotation.valueAt(time) * share;
        if (!keyed.scale.isEmpty()) {
            // Keys hold factors of the setup scale, with 1 for no change. A setup scale of 2, a
            // key of 1.5 and a share of 0.5 add 2 * 0.25 = 0.5.
            const Vec2 growth = (keyed.scale.valueAt(time) - Vec2(1, 1)) * share;
            bone.local.scale += {bone.data->setup.scale.x * growth.x, bone.data->setup.scale.y * growth.y};
        }
    }
    for (const SlotTimelines& keyed : slots) {
        if (keyed.alpha.isEmpty()) continue;
        Slot& slot = skeleton.slots[keyed.slot];
        const Color4F& setup = slot.data->color;
        slot.color.r += (keyed.red.valueAt(time) - setup.r) * share;
        slot.color.g += (keyed.green.valueAt(time) - setup.g) * share;
        slot.color.b += (keyed.blue.valueAt(time) - setup.b) * share;
        slot.color.a += (keyed.alpha.valueAt(time) - setup.a) * share;
    }
}

void SkeletonClip::switchPictures(Skeleton& skeleton, float time) const {
    for (const SlotTimelines& keyed : slots) {
        // Before the first key there is nothing to set, so the attachment that `rewind` put back
        // stays.
        if (const auto* key = keyed.attachment.keyAt(time)) {
            skeleton.slots[keyed.slot].attachment = skeleton.findAttachment(keyed.slot, key->value);
        }
    }
    if (const auto* key = drawOrder.keyAt(time)) skeleton.drawOrder = key->value;
}

}  // namespace engine
