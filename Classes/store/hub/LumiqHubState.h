#pragma once

#include <algorithm>
#include <cstddef>
#include <map>
#include <string>
#include <string_view>

#include "Base/saving/Saved.h"
#include "engine/core/Value.h"
#include "store/hub/LumiqHubPurchaseData.h"

/// The player's web-shop purchases and the promotions they have seen. Times are server seconds.
///
/// A purchase waits in `pendingPurchases` until it is credited; then it is remembered in `processedPurchases`, so that
/// the same record is not credited twice when it comes again. It may come again after a start: a reply that the client
/// kept on the device from before it, or a server's that holds an older state than the one that the game plays. So the
/// credited purchases are saved with the state that holds their credit, the newest `kRememberedPurchases` of them. Of
/// a purchase of packages that the content does not know, those packages alone wait on, in `pendingPurchases`.
class LumiqHubState : public Saved<> {
public:
    using Purchases = std::map<std::string, LumiqHubPurchaseData, std::less<>>;

    /// A purchase comes again only until the server holds a state that shows its credit, which the game hands over
    /// long before this many newer purchases have come.
    static constexpr std::size_t kRememberedPurchases = 100;

    static LumiqHubState& get();

    void lumiqHubPopupShown(double time) { lastLumiqHubPopupSeenTimestamp = time; }
    /// A package that waited for the content may be credited after newer ones.
    void onPurchaseProcessed(double time) {
        lastLumiqHubPurchaseTimestamp = std::max(lastLumiqHubPurchaseTimestamp, time);
    }
    /// Whether the purchase was credited, or waits here: a record of it that comes again adds nothing.
    bool holds(std::string_view purchaseId) const {
        return processedPurchases.contains(purchaseId) || pendingPurchases.contains(purchaseId);
    }
    /// Leaves out what it holds.
    void addPendingPurchases(const engine::ValueVector& records);
    /// Counts every waiting purchase as credited; what is left of some waits on. Of the credited purchases, the oldest
    /// beyond `kRememberedPurchases` are forgotten.
    void clearPendingPurchases(Purchases stillWaiting = {});

    void listFields(FieldList& field) override;

    Purchases pendingPurchases;
    /// Credited.
    Purchases processedPurchases;
    /// The newest credited package.
    double lastLumiqHubPurchaseTimestamp = 0;
    double lastLumiqHubPopupSeenTimestamp = 0;
    /// The newest credited free daily package.
    double dailyFreePackageClaimedTimestamp = 0;
};
