#pragma once

#include <string_view>

/// Reports finished achievements to the platform's game service.
class GameCenterCommunicator {
public:
    static GameCenterCommunicator& get();

    void onGameStarted();
    /// Notes whether the player is signed in and, if so, reports the achievements that waited for it.
    void googleApiConnectedCallback(bool connected);
    /// Unlocks the platform achievement once the percentage reaches 100.
    void reportAchievement(std::string_view achievementId, float percentage);
};
