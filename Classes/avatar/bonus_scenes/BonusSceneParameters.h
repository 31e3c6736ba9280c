#pragma once

#include <string>

/// One of an NPC's bonus scenes: a conversation outside the story, which an intimacy level unlocks.
struct BonusSceneParameters {
    /// Also the id of the scene's conversation.
    int bonusSceneId = 0;
    int intimacyLevelIndex = 0;
    std::string bonusSceneName;
    std::string bonusSceneBackground;
};
