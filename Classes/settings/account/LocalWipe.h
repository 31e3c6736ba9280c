#pragma once

/// Removes everything this device keeps for the player: the settings store, the UI save file, the chat histories and
/// the saved avatar pictures. The game states in memory are left alone: the caller builds fresh ones and reloads.
void wipeLocalPlayerData();
