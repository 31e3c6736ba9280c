/*
 * Keeps the online green and the offline grey in one place.
 */
#pragma once

#include "engine/core/Color.h"

inline constexpr engine::Color3B kOnlineColor{128, 200, 83};
inline constexpr engine::Color3B kOfflineColor{166, 166, 166};
