#pragma once

#include <string_view>

#include "engine/Forward.h"

class NPCProfile;

/// Puts the NPC's avatar, cut by the mask, in the middle of the placeholder and at its width.
void addNPCAvatar(engine::Node& placeholder, const NPCProfile& npc, std::string_view mask);
