#pragma once

#include <set>

/// Offers the playable ads that brought the player to the game, in a web view.
class MarketingCreativesController {
public:
    static MarketingCreativesController& get();

    /// True while the web view covers the game.
    static bool creativeIsShowing();

    void importParameters();
    void addDLCIds(std::set<int>& ids) const;
    void showPopupIfPossible();
};
