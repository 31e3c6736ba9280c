#pragma once

#include "story/engine/profiles/StoryInstructionProfile.h"

/// Moves the story to another place. The times are in seconds; a negative one leaves the choice to the game scene.
class StoryInstructionProfileScene : public StoryInstructionProfile {
public:
    int location = 0;
    double tintToBlackTime = -1;
    double fadeOutTime = -1;
    double fadeDelay = -1;
    bool parallelFade = false;
};
