#pragma once

#include <string_view>

#include "engine/Forward.h"

// Page dots and loading spinners.

/// Fills the container with a row of dots and sizes it from the first dot's centre to the last's. Returns the dot that
/// marks the current page; move it to `getDotPositionX` when the page changes.
engine::Sprite* addDots(int count, engine::Node& container, int currentIndex, std::string_view dotImage,
                        std::string_view currentDotImage, float spacing);
int getDotPositionX(int index, float spacing);

/// Spins the node for ever.
void rotateLoadingFront(engine::Node& node);

/// A sprite that plays the frames "<name>_1.webp" to "<name>_12.webp" of the sheet "<name>.plist" for ever.
/// Null when there are none.
engine::Sprite* createRotatingObject(std::string_view name);
