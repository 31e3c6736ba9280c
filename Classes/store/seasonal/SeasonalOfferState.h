#pragma once

#include "Base/saving/Saved.h"

/// Which seasonal sale the player was last offered.
class SeasonalOfferState : public Saved<> {
public:
    static SeasonalOfferState& get();

    void listFields(FieldList& field) override;
};
