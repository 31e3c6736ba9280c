#pragma once

#include <memory>
#include <optional>

#include "engine/scene/Node.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/Skeleton.h"

namespace engine {

/// The node that plays and draws a skeleton, with the skeleton's origin at its own. Its colour and opacity tint every
/// slot.
class SkeletonAnimation : public Node {
public:
    /// Null for no data.
    static SkeletonAnimation* create(std::shared_ptr<const SkeletonData> data);
    bool init(std::shared_ptr<const SkeletonData> data);

    Skeleton& getSkeleton() { return *skeleton_; }
    const Skeleton& getSkeleton() const { return *skeleton_; }
    AnimationState& getState() { return *state_; }
    const AnimationState& getState() const { return *state_; }

    /// Lets time stand still while the node or one of its ancestors is hidden.
    void setUpdateOnlyIfVisible(bool only) { updatesOnlyIfVisible_ = only; }
    /// Moves the animation on and poses the skeleton, visible or not.
    void advance(float dt);

    void onEnter() override;
    void update(float dt) override;
    void draw(Renderer& renderer, const Mat4& transform) override;

private:
    std::optional<Skeleton> skeleton_;
    std::optional<AnimationState> state_;
    bool updatesOnlyIfVisible_ = false;
};

}  // namespace engine
