/*
 * Turns a campaign record into an ordered list of levels for each main task and answers where an
 * amount stands among them. The constructor links each level to the threshold before it, and the
 * queries walk the list from its start, so they rely on thresholds that rise in record order.
 */
#include "engagement/campaigns/EngagementCampaignsProfile.h"

#include <algorithm>

#include "Base/values/ValueAccessors.h"

float EngagementCampaignsLevelInfo::getCompletionPercentage(int amount) const {
    // With levels ending at 100 and 250, an amount of 160 gives (160 - 100) / (250 - 100) = 0.4
    // for the second; amounts outside the span are clamped.
    const float fraction =
        static_cast<float>(amount - previousThreshold) / static_cast<float>(amountThreshold - previousThreshold);
    return std::clamp(fraction, 0.f, 1.f);
}

EngagementCampaignsProfile::EngagementCampaignsProfile(const engine::ValueMap& record)
    : Profile(record), campaignTypePrefix(stringForKey(record, "campaignTypePrefix")) {
    for (const auto& [task, levels] : valueMapForKey(record, "mainTaskLevels")) {
        // Skipping before mainTaskLevels[task] creates an entry keeps every list built here
        // non-empty, which the calls to back() rely on.
        if (!levels.isVector() || levels.asValueVector().empty()) continue;
        std::vector<EngagementCampaignsLevelInfo>& list = mainTaskLevels[task];
        int previous = 0;
        for (const engine::Value& level : levels.asValueVector()) {
            const int threshold = level.isMap() ? intForKey(level.asValueMap(), "amountThreshold") : 0;
            list.push_back(
                {.index = static_cast<int>(list.size()), .amountThreshold = threshold, .previousThreshold = previous});
            previous = threshold;
        }
    }
}

const std::vector<EngagementCampaignsLevelInfo>* EngagementCampaignsProfile::levelsOf(std::string_view task) const {
    const auto found = mainTaskLevels.find(task);
    return found == mainTaskLevels.end() ? nullptr : &found->second;
}

std::optional<EngagementCampaignsLevelInfo> EngagementCampaignsProfile::getLevelInfoForAmount(std::string_view task,
                                                                                              int amount) const {
    const auto* levels = levelsOf(task);
    if (!levels) return std::nullopt;
    for (const EngagementCampaignsLevelInfo& level : *levels) {
        if (!level.isCompleted(amount)) return level;
    }
    return levels->back();
}

std::optional<int> EngagementCampaignsProfile::getHighestCompletedLevelIndex(std::string_view task, int amount) const {
    const auto* levels = levelsOf(task);
    if (!levels) return std::nullopt;
    std::optional<int> highest;
    for (const EngagementCampaignsLevelInfo& level : *levels) {
        // With thresholds 100, 250 and 500, an amount of 300 stops at the third level and gives
        // index 1; 50 gives no index.
        if (!level.isCompleted(amount)) break;
        highest = level.index;
    }
    return highest;
}

bool EngagementCampaignsProfile::isMainTaskFinished(std::string_view task, int amount) const {
    const auto* levels = levelsOf(task);
    return levels && levels->back().isCompleted(amount);
}
