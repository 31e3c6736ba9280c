/*
 * Moves web-shop purchases from waiting to credited, and keeps a credited one from being queued
 * again. Server records enter through `addPendingPurchases`, and `clearPendingPurchases` later
 * files what waited under the credited ones. Both stamp the times by which old purchases are
 * forgotten, so the two credited maps must change together.
 */
#include "store/hub/LumiqHubState.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "Base/saving/FieldList.h"
#include "Base/server/CreditedRecords.h"
#include "Base/values/ValueAccessors.h"
#include "engine/core/Log.h"

using namespace engine;

namespace {

const FactoryRegister<LumiqHubState> registration("LumiqHubState");

}  // namespace

bool LumiqHubState::canHold(const ValueMap& record) {
    return !stringForKey(record, "purchaseId").empty();
}

void LumiqHubState::addPendingPurchases(const ValueVector& records, double now) {
    for (const Value& record : records) {
        LumiqHubPurchaseData purchase(record.asValueMap());
        if (!canHold(record.asValueMap())) {
            logError(
                "The web shop sent a purchase without a \"purchaseId\", at {}, of packages [{}] and free gems [{}]. "
                "It is not credited: nothing would tell it, sent again, from another purchase",
                purchase.purchaseTimestamp, fmt::format("{}", fmt::join(purchase.purchasedPackageProfileIds, ", ")),
                fmt::format("{}", fmt::join(purchase.freeDailyRewards, ", ")));
            continue;
        }
        if (processedPurchases.contains(purchase.purchaseId)) {
            double& lastSent = processedPurchasesLastSent[purchase.purchaseId];
            lastSent = std::max(lastSent, now);
            continue;
        }
        // An id that already waits keeps its first entry, so a record repeated within one message
        // or sent again before the credit adds nothing.
        pendingPurchases.try_emplace(purchase.purchaseId, std::move(purchase));
    }
    // Runs after the loop, so that a purchase renewed by this very message is not forgotten by it.
    forgetWhatTheServerNoLongerSends(now);
}

void LumiqHubState::clearPendingPurchases(double now, Purchases stillWaiting) {
    // The times are written first, because the merge moves entries out of `pendingPurchases`. An
    // entry whose id was credited before, such as the rest of a purchase with packages 7 and 8
    // where only 7 was known, is not merged; the assignment below then replaces it with what still
    // waits.
    for (const auto& [key, purchase] : pendingPurchases) processedPurchasesLastSent[key] = now;
    processedPurchases.merge(pendingPurchases);
    pendingPurchases = std::move(stillWaiting);
}

void LumiqHubState::forgetWhatTheServerNoLongerSends(double now) {
    std::erase_if(processedPurchasesLastSent,
                  [&](const auto& entry) { return !processedPurchases.contains(entry.first); });
    std::erase_if(processedPurchases, [&](const auto& entry) {
        // Inserts 0 where no time was saved; the check below turns that into `now`, so the age is
        // 0 and the purchase stays.
        double& lastSent = processedPurchasesLastSent[entry.first];
        // None, as an older game saved it, or none that the server's clock has reached: from now on.
        if (!(lastSent > 0 && lastSent <= now)) lastSent = now;
        if (now - lastSent <= kCreditedRecordsRememberedFor) return false;
        processedPurchasesLastSent.erase(entry.first);
        return true;
    });
}

void LumiqHubState::listFields(FieldList& field) {
    field("lastLumiqHubPurchaseTimestamp", lastLumiqHubPurchaseTimestamp);
    field("lastLumiqHubPopupSeenTimestamp", lastLumiqHubPopupSeenTimestamp);
    field("pendingPurchases", pendingPurchases);
    field("dailyFreePackageClaimedTimestamp", dailyFreePackageClaimedTimestamp);
    // An older game reads the credited purchases, and leaves their times alone.
    field("processedPurchases", processedPurchases);
    field("processedPurchasesLastSent", processedPurchasesLastSent);
}
