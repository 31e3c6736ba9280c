#pragma once

#include <string_view>

#include "engine/core/Value.h"

// Progress events tell achievements, tasks and campaigns that the player did something which they may be counting.
// The amount is added to their progress or, with `setValueIfLarger`, is a level that the player has reached.

inline constexpr int kNoNumberFilter = -1;

void sendEventNotification(std::string_view name, int amount = 1, std::string_view filter = {},
                           int numberFilter = kNoNumberFilter, bool setValueIfLarger = false);

void sendEventNotification(std::string_view name, const engine::ValueMap& parameters, int amount,
                           bool setValueIfLarger = false);
