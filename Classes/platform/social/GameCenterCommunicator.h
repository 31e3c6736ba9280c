#pragma once

/// Reports finished achievements to the platform's game service.
class GameCenterCommunicator {
public:
    static GameCenterCommunicator& get();

    void onGameStarted();
    /// Notes whether the player is signed in and, if so, reports the achievements that waited for it.
    void googleApiConnectedCallback(bool connected);
};
