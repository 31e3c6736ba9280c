#pragma once

#include <string>
#include <vector>

#include "Base/saving/Saved.h"
#include "engine/core/Value.h"

/// One purchase on the web shop, as the server reports it: the packages bought and the free daily gems claimed.
class LumiqHubPurchaseData : public Saved<> {
public:
    LumiqHubPurchaseData() = default;
    /// From the server's record.
    explicit LumiqHubPurchaseData(const engine::ValueMap& record);

    void listFields(FieldList& field) override;

    /// Server seconds.
    double purchaseTimestamp = 0;
    std::string purchaseId;
    /// "basicGemsOffers" ids.
    std::vector<int> purchasedPackageProfileIds;
    /// Gem amounts.
    std::vector<int> freeDailyRewards;
};
