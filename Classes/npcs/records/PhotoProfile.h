/*
 * Declares the photo collectible, which adds a picture file and a flag to the shared record.
 */
#pragma once

#include "npcs/records/CollectibleProfile.h"

/// A photo of an NPC.
class PhotoProfile : public CollectibleProfile {
public:
    static constexpr std::string_view kMask = "npc_profile_image_mask.webp";

    explicit PhotoProfile(const engine::ValueMap& record);

    engine::Sprite* getImage(int npcId) const override;
    std::string getTypeName() const override { return "Image"; }
    CollectibleKind getType() const override { return CollectibleKind::Image; }

    std::string getFilename(int npcId) const;

    bool isHot;

private:
    // The name as recorded, perhaps with a "_0_" that getFilename replaces for a counterpart.
    std::string filename_;
};
