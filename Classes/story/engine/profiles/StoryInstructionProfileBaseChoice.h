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
    /// The question as the story writes it, untranslated, once the notes are in: what the report of the choice names.
    std::string writtenText;

protected:
    StoryInstructionProfileBaseChoice(StoryInstructionType kind, const engine::ValueMap& entry);
};
