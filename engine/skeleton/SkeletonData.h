#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/skeleton/SkeletonClip.h"
#include "engine/skeleton/Skin.h"

namespace engine {

struct BoneData {
    std::string name;
    int parent = -1;  ///< Always an earlier bone; -1 for none.
    Placement setup;
};

struct SlotData {
    std::string name;
    int bone = 0;
    std::string attachment;  ///< Shown in the setup pose; empty for none.
    Color4F color;
    bool additive = false;
};

/// What a skeleton file holds; see docs/skeletons.md. It never changes, so any number of skeletons share it.
struct SkeletonData {
    /// Reads a file, with all lengths multiplied by `scale`. Null, and logged, when it is missing or corrupt.
    static std::shared_ptr<const SkeletonData> load(std::string_view fileName, const Atlas& atlas, float scale = 1);

    // An index is -1, and a pointer null, when nothing has that name.
    int findBone(std::string_view name) const;
    int findSlot(std::string_view name) const;
    std::shared_ptr<const Skin> findSkin(std::string_view name) const;
    const SkeletonClip* findAnimation(std::string_view name) const;

    Rect bounds;
    std::vector<BoneData> bones;
    std::vector<SlotData> slots;
    std::vector<std::shared_ptr<const Skin>> skins;
    std::vector<SkeletonClip> animations;
};

}  // namespace engine
