#pragma once

#include "Base/saving/Saved.h"

/// The player's progress in their campaign.
class EngagementCampaignsState : public Saved<> {
public:
    explicit EngagementCampaignsState(int campaignId = 0) : profileId(campaignId) {}

    void listFields(FieldList& field) override;

    int profileId;
};
