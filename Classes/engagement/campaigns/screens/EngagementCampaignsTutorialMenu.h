#pragma once

#include <optional>

#include "Base/animation/NodeHighlight.h"
#include "engine/core/AutoManagedPtr.h"
#include "settings/popups/BaseTutorialMenu.h"

class EngagementCampaignsProgressIcon;

/// Points once at the campaign's icon in the header: the icon is lifted over the dimmed screen under a highlight,
/// and goes back when the page is tapped away. The back key does nothing meanwhile.
class EngagementCampaignsTutorialMenu : public BaseTutorialMenu {
public:
    static EngagementCampaignsTutorialMenu* create(EngagementCampaignsProgressIcon& icon);

    EngagementCampaignsTutorialMenu();
    ~EngagementCampaignsTutorialMenu() override;
    bool init(EngagementCampaignsProgressIcon& icon);

    MenuType getType() const override { return MenuType::EngagementCampaignsTutorialMenu; }
    void onEnter() override;

protected:
    int getNumberOfSteps() const override { return 1; }
    std::string getPlistName() const override { return "EngagementCampaignsTutorialMenu.plist"; }
    std::string getTutorialAnalyticsName() const override { return "EngagementCampaign"; }

private:
    void onClosed();

    engine::AutoManagedPtr<EngagementCampaignsProgressIcon> icon_;
    std::optional<NodeHighlight> iconReattacher_;
};
