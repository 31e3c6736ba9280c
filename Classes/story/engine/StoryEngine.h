#pragma once

#include "engine/core/Ref.h"

class StoryInstructionProfile;

/// Steps through the instructions of one conversation.
class StoryEngine : public engine::Ref {
public:
    /// The engine of the conversation being read, or null.
    static StoryEngine* get();
    /// The instruction after the current one, or null at the end.
    StoryInstructionProfile* getNextInstructionProfile() const;
};
