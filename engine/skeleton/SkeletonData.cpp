/*
 * Finds the parts of a skeleton by name with linear searches; of several with the same name, the
 * first one counts.
 */
#include "engine/skeleton/SkeletonData.h"

namespace engine {
namespace {

template <class Named>
int indexOf(const std::vector<Named>& all, std::string_view name) {
    const auto found = std::ranges::find(all, name, &Named::name);
    return found == all.end() ? -1 : static_cast<int>(found - all.begin());
}

}  // namespace

int SkeletonData::findBone(std::string_view name) const {
    return indexOf(bones, name);
}

int SkeletonData::findSlot(std::string_view name) const {
    return indexOf(slots, name);
}

std::shared_ptr<const Skin> SkeletonData::findSkin(std::string_view name) const {
    const auto found = std::ranges::find(skins, name, &Skin::getName);
    return found == skins.end() ? nullptr : *found;
}

const SkeletonClip* SkeletonData::findAnimation(std::string_view name) const {
    const int index = indexOf(animations, name);
    // The pointer leads into the vector, so it holds only while the data is alive. Whoever keeps
    // it must keep the shared data too.
    return index < 0 ? nullptr : &animations[index];
}

}  // namespace engine
