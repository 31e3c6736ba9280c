#pragma once

#include <functional>
#include <set>

#include "engine/Forward.h"
#include "engine/core/Value.h"

/// Promotes the web shop and delivers what was bought there.
class LumiqHubController {
public:
    static LumiqHubController& get();

    void importParameters();
    void addDLCIds(std::set<int>& ids) const;
    void onGameStarted();

    /// Credits the waiting purchases and shows their popups; false when none waits.
    bool consumePendingPurchases(std::function<void()> onClosed);

    bool isPromoUnlocked() const;
    bool shouldShowButtonInShop() const;
    const engine::ValueMap& getUIParameters() const;
    void openLumiqHub(std::string_view source);
    bool shouldShowQuickPurchaseBanner() const;
    engine::Node* createQuickPurchaseBanner() const;
};
