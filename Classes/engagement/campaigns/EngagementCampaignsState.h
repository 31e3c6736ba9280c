#pragma once

#include <map>
#include <string>
#include <string_view>

#include "Base/saving/Saved.h"

/// The player's one campaign, kept in the marketing state for good: which it is, when it was completed (0 while it
/// runs) and the counters of its tasks.
class EngagementCampaignsState : public Saved<> {
public:
    explicit EngagementCampaignsState(int campaignId = 0) : profileId(campaignId) {}

    /// 0 for a counter that never moved.
    int getTaskCounter(std::string_view name) const;
    void increaseTaskCounter(std::string_view name, int amount);
    bool isCompleted() const { return completionTimestamp > 0; }

    void listFields(FieldList& field) override;

    int profileId;
    double completionTimestamp = 0;
    std::map<std::string, int> taskCounters;
};
