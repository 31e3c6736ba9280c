#pragma once

#include <functional>
#include <string>

#include "engine/Forward.h"
#include "engine/core/Geometry.h"

/// How a collected reward travels to where it is counted.
struct RewardFlight {
    /// In world space.
    engine::Vec2 start;
    float duration = 0;
    /// Where the caller credits the reward: it runs once the target has bounced.
    std::function<void()> onArrival;
    bool fade = true;
    /// Null stands for the header's gem.
    engine::Node* target = nullptr;
    /// Empty stands for the gems' own sparks.
    std::string particleFile;
    /// The bends of the path, in the target's space; 0 chooses them.
    float firstControlX = 0;
    float secondControlX = 0;
    /// Without it there is no arrival: no sound, no bounce and no callback.
    bool bounceTarget = true;
};

/// Flies a reward into its counter. The node becomes the target's child, so the flight outlives the screen it left.
class AnimatedReward {
public:
    AnimatedReward() = delete;

    static void animateCollectReward(engine::Node& node, const RewardFlight& flight);
    static void animateCollectRewardWithScaleUp(engine::Node& node, float scaleUpDuration, const RewardFlight& flight);
    static engine::Action* getCollectRewardAnimation(engine::Node& node, const RewardFlight& flight);

    /// Moves the node into the target without a visible jump.
    static void setRewardNode(engine::Node& node, engine::Node& target, engine::Vec2 start);
    /// The scale at which the node is as wide on screen as that size; 1 when it need not shrink.
    static float calculateScaleFactor(const engine::Node& node, engine::Size targetSize);
    static engine::Action* createBezierMoveAction(const engine::Node& node, engine::Vec2 end, float scale,
                                                  const RewardFlight& flight);
    static void bounceUpResourceWithParticle(engine::Node& target, std::function<void()> callback,
                                             const std::string& particleFile);
};
