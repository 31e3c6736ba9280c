#pragma once

#include <algorithm>
#include <map>
#include <string>
#include <string_view>

#include "Base/saving/Saved.h"
#include "engine/core/Value.h"
#include "store/hub/LumiqHubPurchaseData.h"

/// The player's web-shop purchases and the promotions they have seen. Times are server seconds.
///
/// A purchase waits in `pendingPurchases` until it is credited; then it is remembered in `processedPurchases`, so that
/// the same record is not credited twice when it comes again. The server sends a record again, at every login, until
/// it holds a state that shows its credit: a server whose state is older than the one that the game plays, or a reply
/// that the client kept on the device from before a kill. So the credited purchases are saved with the state that
/// holds their credit, each with the time at which the server last sent it, and kept, however many there are, until
/// the server has not sent them for `kCreditedRecordsRememberedFor` (Base/server/CreditedRecords.h). Of a purchase of
/// packages that the content does not know, those packages alone wait on, in `pendingPurchases`.
class LumiqHubState : public Saved<> {
public:
    using Purchases = std::map<std::string, LumiqHubPurchaseData, std::less<>>;

    static LumiqHubState& get();

    /// Whether a state can hold the server's record: not one without a "purchaseId", which nothing tells from another
    /// purchase when it comes again. The game refuses it.
    static bool canHold(const engine::ValueMap& record);

    void lumiqHubPopupShown(double time) { lastLumiqHubPopupSeenTimestamp = time; }
    /// A package that waited for the content may be credited after newer ones.
    void onPurchaseProcessed(double time) {
        lastLumiqHubPurchaseTimestamp = std::max(lastLumiqHubPurchaseTimestamp, time);
    }
    /// Whether the purchase was credited, or waits here: a record of it that comes again adds nothing.
    bool holds(std::string_view purchaseId) const {
        return processedPurchases.contains(purchaseId) || pendingPurchases.contains(purchaseId);
    }
    /// The records of a message of the server's that came at `now`. Leaves out what it holds, and refuses what it
    /// cannot hold, with an error. A credited purchase that came again is remembered from then on; one that the server
    /// has not sent for `kCreditedRecordsRememberedFor` is forgotten.
    void addPendingPurchases(const engine::ValueVector& records, double now);
    /// Counts every waiting purchase as credited at `now`; what is left of some waits on.
    void clearPendingPurchases(double now, Purchases stillWaiting = {});

    void listFields(FieldList& field) override;

    Purchases pendingPurchases;
    /// Credited.
    Purchases processedPurchases;
    /// When the server last sent each of `processedPurchases`, by purchase id. Where an older game saved a purchase
    /// without one, or the time is none or later than the server's clock, it counts as sent at the first message after
    /// the load.
    std::map<std::string, double, std::less<>> processedPurchasesLastSent;
    /// The newest credited package.
    double lastLumiqHubPurchaseTimestamp = 0;
    double lastLumiqHubPopupSeenTimestamp = 0;
    /// The newest credited free daily package.
    double dailyFreePackageClaimedTimestamp = 0;

private:
    /// Forgets the credited purchases that the server has not sent since `kCreditedRecordsRememberedFor` before now.
    /// Only a message tells: a game away for longer forgets nothing until the server's next message, which renews what
    /// it brings first.
    void forgetWhatTheServerNoLongerSends(double now);
};
