#pragma once

#include <map>

#include "engine/core/Geometry.h"
#include "engine/core/Value.h"

class ConversationState;

// A running story as plain values, for the requests to the server.

engine::ValueVector vec2ToValueVector(engine::Vec2 point);
engine::ValueMap fillIdToIndexDict(const std::map<int, int>& idToIndex);
engine::ValueMap fillConversationStateDict(const ConversationState& state);
