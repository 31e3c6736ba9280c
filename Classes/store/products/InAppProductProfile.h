#pragma once

#include <string>

#include "Base/content/Profile.h"

/// A product of the platform's store. Its price is in dollars until the store has given the local one.
class InAppProductProfile : public Profile {
public:
    explicit InAppProductProfile(const engine::ValueMap& record);

    void setLocalCurrencyAndPrice(std::string priceText, double price, std::string currencyCode);

    // What is left of the price after the store's fee and taxes, for reports.
    double getNetRevenueInDollars() const;
    double getNetRevenueInLocalCurrency() const;
    double getCreatorCodePriceWithoutTax() const;

    std::string productId;
    std::string productName;
    double priceInDollars;
    double localPrice;
    std::string localCurrencyCode = "USD";
    /// The price as buy buttons show it.
    std::string localPriceWithCurrency;
    bool hasStoreLocalPrice = false;
};
