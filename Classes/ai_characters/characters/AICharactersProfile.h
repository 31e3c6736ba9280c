#pragma once

#include "npcs/records/NPCProfile.h"

/// An NPC whose replies come from the AI service instead of a story file.
class AICharactersProfile : public NPCProfile {
public:
    explicit AICharactersProfile(const engine::ValueMap& record) : NPCProfile(record) {}

    /// What the character opens the chat with.
    std::string firstMessage;

    int equivalentNpcId = 0;
};
