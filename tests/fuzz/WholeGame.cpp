/*
 * Starts the player on a temporary folder, which is declared before it and so exists first.
 */
#include "tests/fuzz/WholeGame.h"

#include "tests/support/Paths.h"

WholeGame::WholeGame() : player({.dataFolder = data.path(), .contentFolder = buildPath("content")}, kFuzzStartTime) {}
