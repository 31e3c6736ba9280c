#pragma once

#include <memory>

#include "engine/core/Value.h"

class StoryEngine;
class StoryInstruction;
class StoryInstructionProfile;

/// Turns an entry of a story file into its profile, and a profile into the instruction that runs it.
class StoryInstructionFactory {
public:
    StoryInstructionFactory() = delete;

    /// Null when the entry's "type" is unknown.
    static StoryInstructionProfile* createProfile(const engine::ValueMap& entry);
    /// Null when the profile is not what its type says.
    static std::unique_ptr<StoryInstruction> createInstruction(StoryEngine& story, StoryInstructionProfile& profile);
};
