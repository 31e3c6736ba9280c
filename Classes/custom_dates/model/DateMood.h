#pragma once

#include <string>

#include "engine/core/Value.h"

/// One mood in which a custom date can be played. Its name is its identity: it is saved as the chosen mood and with
/// each finished date.
struct DateMood {
    explicit DateMood(const engine::ValueMap& record);

    std::string icon;
    std::string description;
    std::string name;
    /// The hottest NPC for whom this is the favourite; see CustomDateController::getNPCFavoriteDateMoodIndex.
    int hotnessThreshold = 0;
};
