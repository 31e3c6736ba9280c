#pragma once

#include <set>

#include "engine/core/Ref.h"

/// Owns the timed offers, and decides which of them shows its popup or the shop's badge.
class OffersController : public engine::Ref {
public:
    static OffersController& get();

    void importParameters();
    void addDLCIds(std::set<int>& ids) const;
    void onGameStarted();
    void refreshUI();

    /// Shows at most one popup, and says whether it did.
    bool checkAndShowActiveOfferPopup();
    bool shouldShowNotificator() const;
    void setShowNotificator(bool show);
};
