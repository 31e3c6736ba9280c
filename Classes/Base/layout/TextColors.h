#pragma once

#include "engine/core/Color.h"

// The colours of texts that code makes or restyles.

inline constexpr engine::Color3B DEFAULT_DARK_TEXT_COLOR3B{40, 56, 75};
inline constexpr engine::Color4B DEFAULT_DARK_TEXT_COLOR4B{DEFAULT_DARK_TEXT_COLOR3B};
inline constexpr engine::Color4B DEFAULT_LIGHT_TEXT_COLOR4B{255, 255, 255, 255};
