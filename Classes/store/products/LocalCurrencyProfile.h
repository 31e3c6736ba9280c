#pragma once

#include "Base/content/Profile.h"

/// How much of a price is left after tax, by currency and country.
class LocalCurrencyProfile : public Profile {
public:
    explicit LocalCurrencyProfile(const engine::ValueMap& record) : Profile(record) {}
};
