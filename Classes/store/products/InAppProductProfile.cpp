/*
 * Holds the prices of a store product and works out what is left of them after fees and tax. The
 * record gives the dollar price, and setLocalCurrencyAndPrice later puts the store's price beside
 * it. With the remote fee table enabled, both net revenues use its factor; otherwise they use the
 * usual factor or the one for the local currency.
 */
#include "store/products/InAppProductProfile.h"

#include "Base/values/ValueAccessors.h"
#include "store/products/LocalCurrencyProfile.h"
#include "store/products/RevenueFees.h"
#include "store/purchase/InAppPurchaseManager.h"

namespace {

double netFactorFromFees() {
    return revenueFeesNetFactor(StoreFeeType::Purchase, InAppPurchaseManager::get().getCountryCode());
}

}  // namespace

// localPrice copies priceInDollars, so priceInDollars has to stay declared before it.
InAppProductProfile::InAppProductProfile(const engine::ValueMap& record)
    : Profile(record),
      productId(stringForKey(record, "productId")),
      productName(stringForKey(record, "productName")),
      priceInDollars(floatForKey(record, "priceInDollars")),
      localPrice(priceInDollars),
      localPriceWithCurrency(stringForKey(record, "localPriceWithCurrency")) {}

void InAppProductProfile::setLocalCurrencyAndPrice(std::string priceText, double price, std::string currencyCode) {
    localPriceWithCurrency = std::move(priceText);
    localPrice = price;
    localCurrencyCode = std::move(currencyCode);
    hasStoreLocalPrice = true;
}

double InAppProductProfile::getNetRevenueInDollars() const {
    return priceInDollars * (revenueFeesEnabled() ? netFactorFromFees() : kUsualRevenueFactor);
}

double InAppProductProfile::getNetRevenueInLocalCurrency() const {
    // Without the store's price, localPrice is still in dollars, so no currency factor applies.
    if (!hasStoreLocalPrice) return getNetRevenueInDollars();
    if (revenueFeesEnabled()) return localPrice * netFactorFromFees();
    const LocalCurrencyProfile* taxes = LocalCurrencyProfile::get();
    return localPrice * (taxes ? taxes->getLocalRevenueFactor(localCurrencyCode) : kUsualRevenueFactor);
}

double InAppProductProfile::getCreatorCodePriceWithoutTax() const {
    const LocalCurrencyProfile* taxes = LocalCurrencyProfile::get();
    // The tax is contained in the price and is divided out: 12 at a factor of 0.2 gives 10.
    return localPrice / (1 + (taxes ? taxes->getCreatorCodeTaxFactor() : 0));
}
