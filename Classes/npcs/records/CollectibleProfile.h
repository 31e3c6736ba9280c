#pragma once

#include "Base/content/ItemProfile.h"

/// Something of an NPC's that the player discovers in the story and can buy for the gallery.
class CollectibleProfile : public ItemProfile {
public:
    explicit CollectibleProfile(const engine::ValueMap& record) : ItemProfile(record) {}
};
