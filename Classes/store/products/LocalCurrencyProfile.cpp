/*
 * Gives the revenue and tax factors for the country that InAppPurchaseManager reports at the time
 * of the call.
 */
#include "store/products/LocalCurrencyProfile.h"

#include "Base/content/GameProfile.h"
#include "Base/values/ValueAccessors.h"
#include "store/purchase/InAppPurchaseManager.h"

using namespace engine;

namespace {

constexpr int kRecordId = 98210;

}  // namespace

const LocalCurrencyProfile* LocalCurrencyProfile::get() {
    return GameProfile::get().getProfile(kRecordId, tables::kInappTaxFactors);
}

LocalCurrencyProfile::LocalCurrencyProfile(const ValueMap& record)
    : Profile(record),
      currencies(valueMapForKey(record, "currencies")),
      creatorCodeRawTaxFactors(valueMapForKey(record, "creatorCodeRawTaxFactors")) {}

double LocalCurrencyProfile::getLocalRevenueFactor(std::string_view currencyCode) const {
    const ValueMap& countries = valueMapForKey(currencies, currencyCode);
    // Has to come before the candidates are built, since they dereference the first entry of the
    // map.
    if (countries.empty()) return kUsualRevenueFactor;

    // The player's country goes first, then "MEAN", then the first country in the map; one without
    // factors is passed over. If only "DE" is listed, with 0.8 at the front, a player in "FR" gets
    // 0.8.
    const std::string candidates[] = {InAppPurchaseManager::get().getCountryCode(), "MEAN", countries.begin()->first};
    for (const std::string& country : candidates) {
        const ValueVector& factors = valueVectorForKey(countries, country);
        if (!factors.empty()) return factors.front().asDouble();
    }
    return kUsualRevenueFactor;
}

double LocalCurrencyProfile::getCreatorCodeTaxFactor() const {
    return doubleForKey(creatorCodeRawTaxFactors, InAppPurchaseManager::get().getCountryCode());
}
