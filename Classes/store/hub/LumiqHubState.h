#pragma once

#include "Base/saving/Saved.h"

/// The player's web-shop purchases and the promotions they have seen.
class LumiqHubState : public Saved<> {
public:
    static LumiqHubState& get();

    void listFields(FieldList& field) override;
};
