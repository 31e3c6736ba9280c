#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Base/content/Profile.h"
#include "engagement/campaigns/EngagementCampaignsLevelInfo.h"

// The main tasks of a campaign, which are also the names of their counters.
inline constexpr std::string_view kCampaignExperiencePoints = "experiencePoints";
inline constexpr std::string_view kCampaignHighestIntimacyStatusReached = "highestIntimacyStatusReached";
inline constexpr std::string_view kCampaignPerfectDateFinished = "perfectDateFinished";

/// The levels and tasks of one campaign, and the attribution campaigns that it is given to: those whose names begin
/// with its prefix.
class EngagementCampaignsProfile : public Profile {
public:
    explicit EngagementCampaignsProfile(const engine::ValueMap& record);

    /// The level worked on: the first that the amount does not complete, or the last. None for a task without levels.
    std::optional<EngagementCampaignsLevelInfo> getLevelInfoForAmount(std::string_view task, int amount) const;
    /// The last of the levels that the amount completes one after the other from the first.
    std::optional<int> getHighestCompletedLevelIndex(std::string_view task, int amount) const;
    /// The amount completes the task's last level; false for a task without levels.
    bool isMainTaskFinished(std::string_view task, int amount) const;

    std::string campaignTypePrefix;
    /// By main task; a task without levels is left out.
    std::map<std::string, std::vector<EngagementCampaignsLevelInfo>, std::less<>> mainTaskLevels;

private:
    const std::vector<EngagementCampaignsLevelInfo>* levelsOf(std::string_view task) const;
};
