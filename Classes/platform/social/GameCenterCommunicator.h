#pragma once

/// Reports finished achievements to the platform's game service.
class GameCenterCommunicator {
public:
    static GameCenterCommunicator& get();

    void onGameStarted();
};
