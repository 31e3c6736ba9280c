#pragma once

#include "engine/core/AutoManagedPtr.h"
#include "engine/core/Service.h"

class GameState;
class UIGameState;

/// The part of the application that holds the game being played: the current GameState and its UIGameState.
///
/// A test that needs saved state but no screen makes one of these in place of the whole application.
class GameStateOwner : public engine::Service<GameStateOwner> {
public:
    virtual ~GameStateOwner() = default;

    /// Replaces both with new ones that hold the defaults and the parameters.
    virtual void createGameStates();
    /// Leaves the game without either, until the next saved game has been decoded.
    void releaseGameStates();

private:
    friend GameState;
    friend UIGameState;

    // The game state goes first, since its controllers write to the UI state.
    engine::AutoManagedPtr<UIGameState> uiGameState_;
    engine::AutoManagedPtr<GameState> gameState_;
};
