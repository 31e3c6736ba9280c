/*
 * Builds the picture's name from the active decorations' id, where 0 stands for none.
 */
#include "store/frenzy/ui/FrenzySeasonalArt.h"

#include "shell/content/ContentController.h"

std::string seasonalFrenzyArt(std::string_view suffix) {
    const int decorations = ContentController::get().getActiveSeasonalDecorationsId();
    return decorations ? std::to_string(decorations) + std::string(suffix) : std::string();
}
