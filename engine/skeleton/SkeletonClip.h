#pragma once

#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/skeleton/Timeline.h"

namespace engine {

class Skeleton;

/// One named animation of a skeleton: keyed changes to its setup pose.
///
/// Clips add up. To pose a skeleton, `rewind` each clip that plays and then `add` each with its share; what no clip
/// keys is left as the game set it.
struct SkeletonClip {
    struct BoneTimelines {
        int bone = 0;
        Timeline<Vec2> position;
        Timeline<float> rotation;
        Timeline<Vec2> scale;
    };
    struct SlotTimelines {
        int slot = 0;
        Timeline<float> red, green, blue, alpha;
        Timeline<std::string> attachment;  ///< An empty name shows none.
    };

    /// Puts all that this clip keys back to the setup pose.
    void rewind(Skeleton& skeleton) const;
    /// Moves the bones and tints the slots by `share` of what the clip does at `time`.
    void add(Skeleton& skeleton, float time, float share) const;
    /// Sets what cannot be blended: attachments and the draw order.
    void switchPictures(Skeleton& skeleton, float time) const;

    std::string name;
    float duration = 0;
    std::vector<BoneTimelines> bones;
    std::vector<SlotTimelines> slots;
    Timeline<std::vector<int>> drawOrder;
    Timeline<std::string> events;
};

}  // namespace engine
