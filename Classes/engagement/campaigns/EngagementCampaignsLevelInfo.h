#pragma once

/// One level of a campaign's main task: the amount that completes it, and where the level before ended.
struct EngagementCampaignsLevelInfo {
    bool isCompleted(int amount) const { return amount >= amountThreshold; }
    /// How far the amount has come from the level before towards this one, from 0 to 1.
    float getCompletionPercentage(int amount) const;

    int index = 0;
    int amountThreshold = 0;
    int previousThreshold = 0;
};
