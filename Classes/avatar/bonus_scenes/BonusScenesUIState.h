#pragma once

#include "Base/saving/Saved.h"

/// What this device has shown of the bonus scenes.
class BonusScenesUIState : public Saved<> {
public:
    static BonusScenesUIState& get();

    void listFields(FieldList& field) override;
};
