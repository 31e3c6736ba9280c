#include "store/hub/LumiqHubState.h"

#include "Base/saving/FieldList.h"

namespace {

const FactoryRegister<LumiqHubState> registration("LumiqHubState");

}  // namespace

void LumiqHubState::addPendingPurchases(const engine::ValueVector& records) {
    for (const engine::Value& record : records) {
        LumiqHubPurchaseData purchase(record.asValueMap());
        if (processedPurchases.contains(purchase.purchaseId)) continue;
        pendingPurchases.try_emplace(purchase.purchaseId, std::move(purchase));
    }
}

void LumiqHubState::clearPendingPurchases(Purchases stillWaiting) {
    processedPurchases.merge(pendingPurchases);
    pendingPurchases = std::move(stillWaiting);
}

void LumiqHubState::listFields(FieldList& field) {
    field("lastLumiqHubPurchaseTimestamp", lastLumiqHubPurchaseTimestamp);
    field("lastLumiqHubPopupSeenTimestamp", lastLumiqHubPopupSeenTimestamp);
    field("pendingPurchases", pendingPurchases);
    field("dailyFreePackageClaimedTimestamp", dailyFreePackageClaimedTimestamp);
}
