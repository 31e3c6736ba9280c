#pragma once

#include "story/engine/profiles/StoryInstructionProfileBaseChoice.h"

/// A choice of replies in a thread.
class StoryInstructionProfileChoiceTexting : public StoryInstructionProfileBaseChoice {
public:
    explicit StoryInstructionProfileChoiceTexting(const engine::ValueMap& entry);

    std::string hint;
    std::string hintIconName;
};
