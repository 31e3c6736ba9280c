/*
 * Holds the one current GameState and UIGameState, and answers the static lookups of both classes.
 * exists asks for the owner first, so it can be called while there is no owner; get expects
 * createGameStates to have run and no releaseGameStates since.
 */
#include "shell/state/GameStateOwner.h"

#include "engine/core/Log.h"
#include "shell/state/GameState.h"
#include "shell/state/UIGameState.h"

using namespace engine;

void GameStateOwner::createGameStates() {
    // The old game state is let go of while the old UI state is still there, the same order as in
    // releaseGameStates. The parameters are imported last, once both new states are in place.
    gameState_ = makeManaged<GameState>();
    uiGameState_ = makeManaged<UIGameState>();
    gameState_->importParameters();
}

void GameStateOwner::releaseGameStates() {
    gameState_.reset();
    uiGameState_.reset();
}

bool GameState::exists() {
    return GameStateOwner::exists() && GameStateOwner::get().gameState_;
}

GameState& GameState::get() {
    if (!exists()) logFatal("The game state was asked for while no game is loaded");
    return *GameStateOwner::get().gameState_;
}

bool UIGameState::exists() {
    return GameStateOwner::exists() && GameStateOwner::get().uiGameState_;
}

UIGameState& UIGameState::get() {
    if (!exists()) logFatal("The UI state was asked for while no game is loaded");
    return *GameStateOwner::get().uiGameState_;
}
