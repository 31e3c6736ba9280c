#include "store/hub/LumiqHubState.h"

#include <algorithm>
#include <utility>

#include "Base/saving/FieldList.h"

namespace {

const FactoryRegister<LumiqHubState> registration("LumiqHubState");

}  // namespace

void LumiqHubState::addPendingPurchases(const engine::ValueVector& records) {
    for (const engine::Value& record : records) {
        LumiqHubPurchaseData purchase(record.asValueMap());
        if (holds(purchase.purchaseId)) continue;
        pendingPurchases.emplace(purchase.purchaseId, std::move(purchase));
    }
}

void LumiqHubState::clearPendingPurchases(Purchases stillWaiting) {
    processedPurchases.merge(pendingPurchases);
    pendingPurchases = std::move(stillWaiting);
    while (processedPurchases.size() > kRememberedPurchases) {
        processedPurchases.erase(std::ranges::min_element(processedPurchases, {}, [](const auto& entry) {
            return std::pair(entry.second.purchaseTimestamp, entry.first);
        }));
    }
}

void LumiqHubState::listFields(FieldList& field) {
    field("lastLumiqHubPurchaseTimestamp", lastLumiqHubPurchaseTimestamp);
    field("lastLumiqHubPopupSeenTimestamp", lastLumiqHubPopupSeenTimestamp);
    field("pendingPurchases", pendingPurchases);
    field("dailyFreePackageClaimedTimestamp", dailyFreePackageClaimedTimestamp);
    field("processedPurchases", processedPurchases);
}
