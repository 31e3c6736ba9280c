#pragma once

#include <optional>
#include <set>
#include <vector>

#include "Base/events/ObserverEventHandler.h"
#include "platform/creatives/MarketingCreativeLevel.h"

/// Offers the playable ads of the game itself, one level at a time in the order of the parameters, for gems. When
/// the main menu has nothing else to show, a popup presents the next level; accepting grants its gems as a pending
/// reward and opens the creative in the phone's web view with the music stopped, and its closing brings the music
/// back and hands the gems out. Each level is offered once, whatever the answer: `MarketingState` keeps the index of
/// the next, and the server hears of every outcome.
class MarketingCreativesController : public ObserverEventHandler {
public:
    static MarketingCreativesController& get();

    /// True while a creative covers the game: the app neither reloads nor quits under it.
    static inline bool creativeIsShowing = false;

    void importParameters();
    /// The creatives still to offer come with the game's content.
    void addDLCIds(std::set<int>& ids) const;
    void showPopupIfPossible();
    void onPopupAnswered(bool accepted, const MarketingCreativeLevel& level);
    /// The web view has closed.
    static void onCreativeClosed();
    /// Shows the gift for the gems of the creative that was open, once.
    void collectPendingReward();

    bool enabled = false;
    std::vector<MarketingCreativeLevel> levels;
    /// Server seconds: players who installed earlier are offered nothing.
    double minInstallTimestamp = 0;

private:
    bool isPlayerEligible() const;
    void showFailurePopup();

    /// From the acceptance until the gift is shown.
    std::optional<int> pendingRewardId_;
};
