#pragma once

#include "npcs/records/CollectibleProfile.h"

/// A photo of an NPC.
class PhotoProfile : public CollectibleProfile {
public:
    explicit PhotoProfile(const engine::ValueMap& record) : CollectibleProfile(record) {}
};
