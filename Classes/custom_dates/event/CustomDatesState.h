#pragma once

#include "Base/saving/Saved.h"
#include "engine/core/Ref.h"

/// The player's progress in the custom-date event.
class CustomDatesState : public Saved<engine::Ref> {
public:
    static CustomDatesState& get();

    void listFields(FieldList& field) override;
};
