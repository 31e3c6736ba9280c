#pragma once

#include <functional>
#include <string_view>

/// Runs the campaign of levels and tasks that the player's install came with.
class EngagementCampaignsController {
public:
    static EngagementCampaignsController& get();

    void importParameters();
    void onGameStarted();

    void assignEngagementCampaign(std::string_view campaignName);
    void gemsSpent(int amount);
    void conversationFinished();
    void highestIntimacyStatusReached();
    void cancelShowingLevelUpMenu();
    /// A fan-gifts game has reached a mega level.
    void fanGiftsMegaLevelReached();
    /// True when the tutorial is shown.
    bool showTutorialIfPossible();

    /// True when the menu is shown.
    bool tryToShowLevelUpMenu(std::function<void()> onClosed);

    void dateFinished(int successLevel, bool perfect);
};
