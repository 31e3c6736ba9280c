#pragma once

#include <string_view>

#include "engine/Forward.h"

class NPCProfile;

/// Replaces what the holder shows by the NPC's picture, cut to the mask and as wide as the holder.
void showChatAvatar(engine::Node& holder, const NPCProfile& npc, std::string_view mask, bool grayscale = false);
