#pragma once

#include <string>

/// The player's relationship with one AI character.
class AICharactersNPCState {
public:
    int npcId = 0;
    std::string lastAIMessage;
};
