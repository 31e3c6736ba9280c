#pragma once

#include "store/frenzy/ui/BaseFrenzyOfferBanner.h"

/// The Frenzy package's banner as a strip that the quick purchases stack below their own content.
class FrenzyOfferBanner : public BaseFrenzyOfferBanner {
public:
    static FrenzyOfferBanner* create();
    bool init();
};
