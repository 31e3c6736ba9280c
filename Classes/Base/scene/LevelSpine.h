#pragma once

#include <string_view>

#include "Base/scene/LevelObject.h"
#include "engine/scene/Node.h"

class OrvaSkeletonAnimation;

/// A skeletal animation with a size, standing on the middle of its bottom edge: an animated prop of a place, or a clip
/// in a chat. When its files are missing it is empty, and asking it to play does nothing.
class LevelSpine : public engine::Node, public LevelObject {
public:
    static LevelSpine* create(std::string_view spineFileName, std::string_view atlasFileName);
    bool init(std::string_view spineFileName, std::string_view atlasFileName);
    bool init(const engine::ValueMap& entry, GameLayer* layer) override;

    /// Null when it could not be loaded.
    OrvaSkeletonAnimation* getSkeleton() const { return skeleton_; }

    bool runAnimation(std::string_view animation, bool loop);
    void stopAnimation();
    /// Starts the place file's schedule over: hidden for a delay, then looping, or playing once every interval.
    void runAnimationSequence();

    void setOpacity(int opacity) override;

private:
    bool loadSkeleton(std::string_view spineFileName, std::string_view atlasFileName);
    void runAnimationSelector();

    engine::AutoManagedPtr<OrvaSkeletonAnimation> skeleton_;
    std::string animationName_;
    float animationDelay_ = 0;
    float animationInterval_ = 0;
};
