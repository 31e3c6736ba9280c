#pragma once

#include <optional>

#include "story/engine/profiles/StoryInstructionProfileBaseChoice.h"

/// A choice on the stage.
class StoryInstructionProfileChoice : public StoryInstructionProfileBaseChoice {
public:
    explicit StoryInstructionProfileChoice(const engine::ValueMap& entry);

    std::string animation;
    bool thinking;
    float enterDuration;
    float animationDelayFactor;
    /// Whose love meter the answer moves, in the dating show.
    std::optional<int> loveInterestId;
};
