#pragma once

#include <algorithm>
#include <map>
#include <string>

#include "Base/saving/Saved.h"
#include "engine/core/Value.h"
#include "store/hub/LumiqHubPurchaseData.h"

/// The player's web-shop purchases and the promotions they have seen. Times are server seconds.
///
/// A purchase waits in `pendingPurchases` until it is credited; then it is remembered in `processedPurchases` for as
/// long as this load lasts, so that the same record pushed again is not credited twice. Of a purchase of packages that
/// the content does not know, those packages alone wait on, in `pendingPurchases`.
class LumiqHubState : public Saved<> {
public:
    using Purchases = std::map<std::string, LumiqHubPurchaseData, std::less<>>;

    static LumiqHubState& get();

    void lumiqHubPopupShown(double time) { lastLumiqHubPopupSeenTimestamp = time; }
    /// A package that waited for the content may be credited after newer ones.
    void onPurchaseProcessed(double time) {
        lastLumiqHubPurchaseTimestamp = std::max(lastLumiqHubPurchaseTimestamp, time);
    }
    /// Keeps what waits already, and leaves out what was credited.
    void addPendingPurchases(const engine::ValueVector& records);
    /// Counts every waiting purchase as credited; what is left of some waits on.
    void clearPendingPurchases(Purchases stillWaiting = {});

    void listFields(FieldList& field) override;

    Purchases pendingPurchases;
    Purchases processedPurchases;
    /// The newest credited package.
    double lastLumiqHubPurchaseTimestamp = 0;
    double lastLumiqHubPopupSeenTimestamp = 0;
    /// The newest credited free daily package.
    double dailyFreePackageClaimedTimestamp = 0;
};
