#pragma once

#include "npcs/records/CollectibleProfile.h"

/// A voice message of an NPC.
class AudioProfile : public CollectibleProfile {
public:
    explicit AudioProfile(const engine::ValueMap& record) : CollectibleProfile(record) {}
};
