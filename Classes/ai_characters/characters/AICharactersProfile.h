#pragma once

#include "Base/values/ValueAccessors.h"
#include "npcs/records/NPCProfile.h"

/// An NPC whose replies come from the AI service instead of a story file.
class AICharactersProfile : public NPCProfile {
public:
    explicit AICharactersProfile(const engine::ValueMap& record)
        : NPCProfile(record), equivalentNpcId(intForKey(record, "equivalentNpcId")) {}

    /// What the character opens the chat with.
    std::string firstMessage;

    /// The regular NPC that it stands for; 0 for none.
    int equivalentNpcId;
};
