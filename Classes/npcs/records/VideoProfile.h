#pragma once

#include "npcs/records/CollectibleProfile.h"

/// An animated clip of an NPC.
class VideoProfile : public CollectibleProfile {
public:
    explicit VideoProfile(const engine::ValueMap& record) : CollectibleProfile(record) {}
};
