#pragma once

#include <vector>

#include "engine/actions/Action.h"
#include "engine/render/SpriteFrame.h"

namespace engine {

/// An action for a Sprite that shows the frames one after another, and leaves the last one standing.
Action* animateFrames(std::vector<SpriteFrame> frames, float secondsPerFrame);

}  // namespace engine
