#pragma once

#include "Base/saving/Saved.h"

/// When the first-purchase offer has run, and for how long.
class FirstPurchaseOfferState : public Saved<> {
public:
    static FirstPurchaseOfferState& get();

    void listFields(FieldList& field) override;
};
