#pragma once

#include "npcs/records/CollectibleProfile.h"

/// A clip of an NPC: a skeletal animation with a sound.
class VideoProfile : public CollectibleProfile {
public:
    static constexpr std::string_view kMask = "npc_profile_video_mask.webp";

    explicit VideoProfile(const engine::ValueMap& record);

    engine::Sprite* getImage(int npcId) const override;
    std::string getTypeName() const override { return "Video"; }
    CollectibleKind getType() const override { return CollectibleKind::Video; }

    /// What the names of the skeleton, its atlas and the still begin with.
    std::string getBaseFilename(int npcId) const;
    /// The still.
    std::string getImageName(int npcId) const;

    std::string animationName;
    std::string soundEvent;

private:
    std::string baseFilename_;
};
