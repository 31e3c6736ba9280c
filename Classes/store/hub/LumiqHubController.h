#pragma once

#include <functional>
#include <set>

/// Promotes the web shop and delivers what was bought there.
class LumiqHubController {
public:
    static LumiqHubController& get();

    void importParameters();
    void addDLCIds(std::set<int>& ids) const;
    void onGameStarted();

    /// Credits the waiting purchases and shows their popups; false when none waits.
    bool consumePendingPurchases(std::function<void()> onClosed);
};
