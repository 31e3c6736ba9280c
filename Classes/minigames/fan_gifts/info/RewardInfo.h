#pragma once

#include <string>

#include "store/rewards/RewardType.h"

/// A reward kind with the title and description that explain it. The texts are English keys.
struct RewardInfo {
    RewardType kind;
    std::string title;
    std::string description;
};
