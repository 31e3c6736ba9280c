#pragma once

#include "story/engine/profiles/StoryInstructionProfile.h"

/// Moves the story to another place. Times are seconds; a negative one leaves the choice to the game scene.
class StoryInstructionProfileScene : public StoryInstructionProfile {
public:
    StoryInstructionProfileScene() = default;
    explicit StoryInstructionProfileScene(const engine::ValueMap& entry);

    int location = 0;
    /// The side of the conversation item that the camera goes to; 0 for none.
    int option = 0;
    int character = 0;
    /// That conversation item.
    int convId = 0;
    double tintToBlackTime = -1;
    double fadeOutTime = -1;
    double fadeDelay = -1;
    double nextInstructionDelay = 0;
    bool parallelFade = false;
};
