#pragma once

#include <string_view>

#include "Base/content/Profile.h"

/// The share of a price that is left when nothing better is known.
inline constexpr double kUsualRevenueFactor = 0.7;

/// How much of a price is left after tax, by currency and country. Both factors are for the player's country.
class LocalCurrencyProfile : public Profile {
public:
    /// The one record that is used; null when the table lacks it.
    static const LocalCurrencyProfile* get();

    explicit LocalCurrencyProfile(const engine::ValueMap& record);

    double getLocalRevenueFactor(std::string_view currencyCode) const;
    double getCreatorCodeTaxFactor() const;

    engine::ValueMap currencies;
    engine::ValueMap creatorCodeRawTaxFactors;
};
