#pragma once

#include "Base/content/Profile.h"

/// The levels and tasks of one campaign.
class EngagementCampaignsProfile : public Profile {
public:
    explicit EngagementCampaignsProfile(const engine::ValueMap& record) : Profile(record) {}
};
