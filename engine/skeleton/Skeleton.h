#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/skeleton/SkeletonData.h"

namespace engine {

struct Bone {
    const BoneData* data = nullptr;
    Placement local;
    Mat4 world;  ///< To the skeleton's space, as of the last `updateWorldTransform`.
};

struct Slot {
    const SlotData* data = nullptr;
    AttachmentPtr attachment;
    Color4F color;
};

/// One figure's pose and dress: where its bones are and what its slots show. It starts in the setup pose.
class Skeleton {
public:
    explicit Skeleton(std::shared_ptr<const SkeletonData> data);

    const SkeletonData& getData() const { return *data_; }
    Slot* findSlot(std::string_view name);

    /// Looks in the current skin, then in the default one.
    AttachmentPtr findAttachment(int slot, std::string_view name) const;
    const Skin* getSkin() const { return skin_.get(); }
    /// Slots that show something of the old skin, or that the new one dresses in the setup pose, change with it.
    void setSkin(std::shared_ptr<const Skin> skin);

    void setToSetupPose();
    void setBonesToSetupPose();
    void resetDrawOrder();
    /// Works out `Bone::world` from the bones' placements and `scale`.
    void updateWorldTransform();

    // Bones and slots keep the indices of the data.
    std::vector<Bone> bones;
    std::vector<Slot> slots;
    std::vector<int> drawOrder;  ///< Slot indices, back to front.
    Vec2 scale{1, 1};            ///< Negative to mirror.

private:
    std::shared_ptr<const SkeletonData> data_;
    std::shared_ptr<const Skin> defaultSkin_;
    std::shared_ptr<const Skin> skin_;
};

}  // namespace engine
