#pragma once

#include "Base/layout/QELLayer.h"

struct EngagementCampaignsLevelInfo;

/// Celebrates a new campaign level: the old level's bar fills, the new number slides into the old one's place,
/// sparkles, and the new level's bar fills as far as it has come. It closes itself a second after its last move.
class EngagementCampaignsLevelUpMenu : public QELLayer {
public:
    /// `startPoints` is the experience before the gain; `onExit` runs once the menu has gone.
    static EngagementCampaignsLevelUpMenu* create(Callback onExit, int startPoints);
    bool init(Callback onExit, int startPoints);

    MenuType getType() const override { return MenuType::EngagementCampaignsLevelUpMenu; }
    ReturnButtonType getReturnButtonType() const override { return ReturnButtonType::None; }
    void setHeaderState() override { setHeader(HeaderRightState::HideResources); }
    void onEnter() override;
    void exitMenu() override;
    float animatePopupDisappear() override;

private:
    /// Each returns when what it starts has ended, in seconds from the menu's entrance.
    float animateAppear();
    void setProgress(const EngagementCampaignsLevelInfo& from, const EngagementCampaignsLevelInfo& to);
    float animateProgressFill(const EngagementCampaignsLevelInfo& level, int amount, float delay);
    float animateProgressLabel(const EngagementCampaignsLevelInfo& level, int amount, float delay);
    float animateLevelUp(const EngagementCampaignsLevelInfo& level, int amount, float delay);
    float animateLevelCompletedSparkle(float delay);

    Callback onExit_;
    int startPoints_ = 0;
};
