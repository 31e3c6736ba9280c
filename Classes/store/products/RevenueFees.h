#pragma once

#include <string>
#include <string_view>

#include "engine/core/Value.h"

enum class StoreFeeType { Purchase = 0, Subscription = 1, Ads = 2 };

/// The store's fees in percent, by country: `{"default": {"iap_fee": 30}, "KR": {"iap_fee": 26}}`.
class RevenueFees {
public:
    explicit RevenueFees(std::string_view json);

    static std::string_view feeKey(StoreFeeType type);
    /// The share of a price that the fee leaves; 1 when the table has no defaults or no sensible fee.
    double getNetFactor(std::string_view countryCode, StoreFeeType type) const;

private:
    engine::ValueMap fees_;
};

// The table of the remote configuration.
bool revenueFeesEnabled();
std::string revenueFeesJson();
double revenueFeesNetFactor(StoreFeeType type, std::string_view countryCode);
