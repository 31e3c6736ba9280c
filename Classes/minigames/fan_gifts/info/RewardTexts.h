#pragma once

#include <string>

enum class RewardType;

// The texts with which the fan gifts' screens explain a kind of reward. English keys; empty for a kind without one.
// A date gift is a love letter while the date's end reward is on.

/// The short description of the wallet.
std::string getRewardShortDescription(RewardType type);
/// The name and the long description of the reward popup.
std::string getRewardDisplayName(RewardType type);
std::string getRewardLongDescription(RewardType type);
