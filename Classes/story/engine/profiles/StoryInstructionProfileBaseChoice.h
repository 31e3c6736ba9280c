#pragma once

#include <vector>

#include "story/engine/profiles/DialogueOption.h"
#include "story/engine/profiles/StoryInstructionProfile.h"

/// What a choice on the stage and one in a thread have in common.
class StoryInstructionProfileBaseChoice : public StoryInstructionProfile {
public:
    bool offersReaction() const override;

    int character;
    std::vector<DialogueOption> options;
    std::string choiceId;
    /// The question.
    std::string text;

protected:
    StoryInstructionProfileBaseChoice(StoryInstructionType kind, const engine::ValueMap& entry);
};
