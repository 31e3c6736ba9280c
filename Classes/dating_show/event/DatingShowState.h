#pragma once

#include "Base/saving/Saved.h"

/// The player's progress in the dating show.
class DatingShowState : public Saved<> {
public:
    static DatingShowState& get();

    void listFields(FieldList& field) override;
};
