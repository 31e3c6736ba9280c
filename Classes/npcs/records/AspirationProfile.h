#pragma once

#include "npcs/records/CollectibleProfile.h"

/// A dream or secret of an NPC that the player can collect.
class AspirationProfile : public CollectibleProfile {
public:
    explicit AspirationProfile(const engine::ValueMap& record) : CollectibleProfile(record) {}
};
