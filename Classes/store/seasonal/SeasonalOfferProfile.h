#pragma once

#include "Base/content/Profile.h"

/// The packages and art of one seasonal sale.
class SeasonalOfferProfile : public Profile {
public:
    explicit SeasonalOfferProfile(const engine::ValueMap& record) : Profile(record) {}

    int extraAmount = 0;
    int extraPercent = 0;
};
