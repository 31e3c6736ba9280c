#pragma once

#include "engine/Forward.h"

// Telling a tap from a drag.

/// True while the finger is within 50 layout points of where it came down.
bool calculateIfTouchIsClick(const engine::Touch& touch);
bool calculateIfTouchMoved(const engine::Touch& touch);
/// True when the finger has gone further sideways than up or down.
bool calculateIfTouchMovedHorizontaly(const engine::Touch& touch);
