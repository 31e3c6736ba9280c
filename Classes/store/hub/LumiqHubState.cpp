#include "store/hub/LumiqHubState.h"

#include <algorithm>
#include <utility>

#include "Base/saving/FieldList.h"
#include "Base/server/CreditedRecords.h"

using namespace engine;

namespace {

const FactoryRegister<LumiqHubState> registration("LumiqHubState");

}  // namespace

void LumiqHubState::addPendingPurchases(const ValueVector& records, double now) {
    for (const Value& record : records) {
        LumiqHubPurchaseData purchase(record.asValueMap());
        if (processedPurchases.contains(purchase.purchaseId)) {
            double& lastSent = processedPurchasesLastSent[purchase.purchaseId];
            lastSent = std::max(lastSent, now);
            continue;
        }
        pendingPurchases.try_emplace(purchase.purchaseId, std::move(purchase));
    }
    forgetWhatTheServerNoLongerSends(now);
}

void LumiqHubState::clearPendingPurchases(double now, Purchases stillWaiting) {
    for (const auto& [key, purchase] : pendingPurchases) processedPurchasesLastSent[key] = now;
    processedPurchases.merge(pendingPurchases);
    pendingPurchases = std::move(stillWaiting);
    forgetWhatTheServerNoLongerSends(now);
}

void LumiqHubState::forgetWhatTheServerNoLongerSends(double now) {
    std::erase_if(processedPurchasesLastSent,
                  [&](const auto& entry) { return !processedPurchases.contains(entry.first); });
    std::erase_if(processedPurchases, [&](const auto& entry) {
        // One that an older game saved has no time.
        const auto lastSent = processedPurchasesLastSent.try_emplace(entry.first, now).first;
        if (now - lastSent->second <= kCreditedRecordsRememberedFor) return false;
        processedPurchasesLastSent.erase(lastSent);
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
