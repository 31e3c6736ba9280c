#pragma once

#include <string_view>

/// Reports finished achievements to the platform's game service. An achievement finished while the player is not
/// signed in there waits in the UI save, and all that waited go in one call once the player is.
class GameCenterCommunicator {
public:
    /// The communicator of the current game state.
    static GameCenterCommunicator& get();

    /// Takes the connection answer that came before this game state, once, and reports what waited.
    void onGameStarted();
    /// Notes whether the player is signed in and, if so, reports the achievements that waited for it.
    void googleApiConnectedCallback(bool connected);
    /// Only a finished achievement (100 %) is reported, or kept until the player is signed in.
    void reportAchievement(std::string_view achievementId, float percentage);
    /// Every achievement that waited, in one call; they wait on if the service refuses them.
    void reportSavedAchievements();
    /// The service signs in by itself on this platform.
    void authenticatePlayer() {}

    bool isSignedIn() const { return signedIn_; }

    /// Where an answer that came while no game state existed waits.
    static constexpr const char* kEarlyConnectionKey = "googleGamesIsSignedIn";

private:
    bool signedIn_ = false;
};
