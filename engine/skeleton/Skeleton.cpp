/*
 * Keeps one figure's changeable state on top of shared data. The setup pose fills in placements,
 * colours and attachments, with the current skin searched before the default one. World matrices
 * follow the placements only when `updateWorldTransform` runs, so it must be called after the
 * placements or `scale` change.
 */
#include "engine/skeleton/Skeleton.h"

#include <numeric>

namespace engine {

// Bones and slots point into the data, which `data_` keeps alive. The default skin is looked up
// through `data_` because `data` has been moved from by then.
Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data)
    : data_(std::move(data)), defaultSkin_(data_->findSkin("default")) {
    for (const BoneData& bone : data_->bones) bones.push_back({&bone});
    for (const SlotData& slot : data_->slots) slots.push_back({&slot});
    setToSetupPose();
    updateWorldTransform();
}

Slot* Skeleton::findSlot(std::string_view name) {
    const int index = data_->findSlot(name);
    return index < 0 ? nullptr : &slots[index];
}

AttachmentPtr Skeleton::findAttachment(int slot, std::string_view name) const {
    for (const Skin* skin : {skin_.get(), defaultSkin_.get()}) {
        if (AttachmentPtr found = skin ? skin->findAttachment(slot, name) : nullptr) return found;
    }
    return nullptr;
}

void Skeleton::setSkin(std::shared_ptr<const Skin> skin) {
    // Keeps the old skin alive through the loop, which reads names out of it.
    const std::shared_ptr<const Skin> oldSkin = std::exchange(skin_, std::move(skin));
    for (int index = 0; index < std::ssize(slots); ++index) {
        AttachmentPtr& shown = slots[index].attachment;
        if (shown && skin_ && skin_->findName(*shown)) continue;

        // A picture of the old skin gives way to its namesake in the new skin or the default one,
        // or to nothing if neither has it.
        if (const std::string* name = shown && oldSkin ? oldSkin->findName(*shown) : nullptr) {
            shown = findAttachment(index, *name);
        } else if (auto dressed = skin_ ? skin_->findAttachment(index, slots[index].data->attachment) : nullptr) {
            shown = std::move(dressed);
        }
    }
}

void Skeleton::setToSetupPose() {
    setBonesToSetupPose();
    for (int index = 0; index < std::ssize(slots); ++index) {
        Slot& slot = slots[index];
        slot.color = slot.data->color;
        slot.attachment = findAttachment(index, slot.data->attachment);
    }
    resetDrawOrder();
}

void Skeleton::setBonesToSetupPose() {
    for (Bone& bone : bones) bone.local = bone.data->setup;
}

void Skeleton::resetDrawOrder() {
    drawOrder.resize(slots.size());
    std::iota(drawOrder.begin(), drawOrder.end(), 0);
}

void Skeleton::updateWorldTransform() {
    const Mat4 root = Mat4::scaling(scale.x, scale.y);
    // One pass is enough as long as parents come before their children in `bones`; a child placed
    // earlier would use its parent's previous matrix.
    for (Bone& bone : bones) {
        const int parent = bone.data->parent;
        bone.world = (parent < 0 ? root : bones[parent].world) * bone.local.toMatrix();
    }
}

}  // namespace engine
