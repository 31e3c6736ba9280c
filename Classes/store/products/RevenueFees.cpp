/*
 * Turns the fee table of the remote configuration into the share of a price that is left, parsing
 * the table anew on each call of revenueFeesNetFactor.
 */
#include "store/products/RevenueFees.h"

#include "Base/util/JsonHelpers.h"
#include "Base/values/ValueAccessors.h"
#include "platform/bridge/IosFunctions.h"

using namespace engine;

// Text that does not parse leaves an empty table, for which getNetFactor gives 1.
RevenueFees::RevenueFees(std::string_view json) : fees_(orvautils::json::toValueMap(json).value_or(ValueMap())) {}

std::string_view RevenueFees::feeKey(StoreFeeType type) {
    switch (type) {
        case StoreFeeType::Subscription: return "sub_fee";
        case StoreFeeType::Ads: return "ads_fee";
        default: return "iap_fee";
    }
}

double RevenueFees::getNetFactor(std::string_view countryCode, StoreFeeType type) const {
    const ValueMap* defaults = tryGetValueMap(fees_, "default");
    if (!defaults) return 1;
    // The default fills in for each missing fee, not only for a missing country. With an "iap_fee"
    // of 26 alone under "KR", a purchase there leaves 0.74, while a subscription takes the default
    // "sub_fee".
    const double percent =
        doubleForKey(valueMapForKey(fees_, countryCode), feeKey(type), doubleForKey(*defaults, feeKey(type)));
    // A fee outside 0 to 100 would give a share above 1 or below 0, so it counts as no fee.
    return percent >= 0 && percent <= 100 ? 1 - percent / 100 : 1;
}

bool revenueFeesEnabled() {
    return IosFunctions::RemoteConfigGetBool("revenue_fees_enabled");
}

std::string revenueFeesJson() {
    return IosFunctions::getRemoteConfigString("revenue_fees",
                                               R"({"default":{"iap_fee":30.0,"sub_fee":30.0,"ads_fee":0.0}})");
}

double revenueFeesNetFactor(StoreFeeType type, std::string_view countryCode) {
    return RevenueFees(revenueFeesJson()).getNetFactor(countryCode, type);
}
